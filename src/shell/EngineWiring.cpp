/*
 * Gives the engine its interface sounds and window icon, from an initialiser that runs for its
 * side effect.
 */
#include "engine/EngineSeams.h"

namespace mt {
namespace {

[[maybe_unused]] const bool wired = [] {
  engineSeams.pressSound = "Audio/SFX/click";
  engineSeams.toggleSound = "Audio/SFX/toggle";
  engineSeams.notchSound = "Audio/SFX/tick";
  engineSeams.hoverSound = "Audio/SFX/hover";
  engineSeams.windowIcon = "Image/Icon";
  return true;
}();

}  // namespace
}  // namespace mt
