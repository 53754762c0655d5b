/*
 * Formats the message and raises `written` with it.
 */
#include "engine/core/Log.h"

namespace mt::log {

void write(Level level, fmt::string_view format, fmt::format_args args) {
  written.raise(level, fmt::vformat(format, args));
}

}  // namespace mt::log
