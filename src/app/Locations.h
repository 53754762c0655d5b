#pragma once

#include "engine/scene/Application.h"

namespace mt {

// Fills in the three directories, for an installed game or for one in its build folder. Throws Error.
void findDirectories(AppOptions& options);

}  // namespace mt
