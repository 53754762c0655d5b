#include "engine/render/Quality.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>

#include "engine/core/RunState.h"

namespace mt::quality {
namespace {

constexpr int highest = 2;
constexpr std::size_t megabyte = 1 << 20;

RunState<int> current(highest);

}  // namespace

const std::vector<std::string>& names() {
  static const std::vector<std::string> names{"Low", "Medium", "High"};
  return names;
}

int level() { return *current; }
void setLevel(int level) { *current = std::clamp(level, 0, highest); }

int systemMegabytes() { return SDL_GetSystemRAM(); }
int heapMegabytes() { return int((mallinfo2().uordblks + mallinfo2().hblkhd) / megabyte); }

}  // namespace mt::quality
