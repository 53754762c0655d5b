/*
 * Keeps each phase's hooks sorted by order and runs them, logging what one throws so that the next
 * still runs.
 */
#include "engine/core/Frame.h"

#include <map>

#include "engine/core/Log.h"

namespace mt {
namespace {

std::multimap<int, void (*)()>& hooksOf(Phase phase) {
  // Created on first use, so hooks at namespace scope can register during static initialization in
  // any order of sources.
  static std::map<Phase, std::multimap<int, void (*)()>> hooks;
  return hooks[phase];
}

}  // namespace

FrameHook::FrameHook(Phase phase, void (*run)(), int order) { hooksOf(phase).emplace(order, run); }

void FrameHook::run(Phase phase) {
  for (const auto& hook : hooksOf(phase)) {
    try {
      hook.second();
    } catch (const std::exception& error) {
      log::error("{}", error.what());
    }
  }
}

}  // namespace mt
