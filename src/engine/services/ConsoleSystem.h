#pragma once

#include "engine/core/Error.h"

// A console's system settings. They are reached through a plugin that only a console build has.
namespace mt::console {

inline int parameter(int id) { throw Error("The console plugin is missing: parameter {} is unknown", id); }

}  // namespace mt::console
