#pragma once

#include <string>
#include <vector>

// Graphics quality. The lowest level leaves the edges of models unsmoothed.
namespace mt::quality {

const std::vector<std::string>& names();
int level();
void setLevel(int level);  // clamped

int systemMegabytes();
int heapMegabytes();

}  // namespace mt::quality
