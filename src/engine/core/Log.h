/*
 * Turns formatted messages into raises of one shared event, `written`; where they end up depends
 * on its subscribers, and without any they are dropped.
 */
#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/Event.h"

namespace mt::log {

enum class Level { Info, Warning, Error };

// Main thread only.
void write(Level level, fmt::string_view format, fmt::format_args args);
inline Event<Level, const std::string&> written;

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  // The packed arguments only refer to `args`, which live until write returns.
  write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, format, fmt::make_format_args(args...));
}

// Fails any test that does not expect it.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace mt::log
