/*
 * Switches an object off at its creation when the condition of its enabler fails.
 * Enabler::onCreate asks the subclass's allows() once and only ever deactivates, so a condition
 * that comes true later does not bring the object back from here.
 */
#include "state/Enablers.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"
#include "state/saving/StandaloneSaveHelper.h"

namespace mt {
namespace {

// With enable {SINGLE} and an empty disable list, SINGLE passes and MULTIPLE fails. Two empty
// lists let everything pass, and a value in both lists is refused.
template <class T>
bool listsAllow(T active, const std::vector<T>& enable, const std::vector<T>& disable) {
  return (enable.empty() || std::ranges::count(enable, active)) && !std::ranges::count(disable, active);
}

}  // namespace

REGISTER_COMPONENT(PlatformEnabler);
REGISTER_COMPONENT(SavingEnabler);
REGISTER_COMPONENT(RizodazSaveEnabler);
REGISTER_COMPONENT(DebugEnabler);
REGISTER_COMPONENT(ActiveIfSceneVisited);

void Enabler::onCreate() {
  if (!allows()) object().setActive(false);
}

EnumNames namesOf(PlatformEnabler::Platform) {
  using enum PlatformEnabler::Platform;
  return {{"PC", PC}, {"PS4", PS4}, {"SWITCH", SWITCH}, {"IOS", IOS}, {"ANDROID", ANDROID}};
}

void PlatformEnabler::describe(Type<PlatformEnabler>& type) {
  type.field("PlatformDisable", &PlatformEnabler::PlatformDisable)
      .field("PlatformEnable", &PlatformEnabler::PlatformEnable);
}

// Every build has the phone's screens.
bool PlatformEnabler::allows() const {
  // The platform is fixed, so an object that lists only PC in PlatformEnable is switched off, and
  // PC in PlatformDisable has no effect.
  return listsAllow(Platform::ANDROID, PlatformEnable, PlatformDisable);
}

EnumNames namesOf(SavingEnabler::Saving) {
  using enum SavingEnabler::Saving;
  return {{"MULTIPLE", MULTIPLE}, {"SINGLE", SINGLE}};
}

void SavingEnabler::describe(Type<SavingEnabler>& type) {
  type.field("PlatformDisable", &SavingEnabler::PlatformDisable)
      .field("PlatformEnable", &SavingEnabler::PlatformEnable);
}

bool SavingEnabler::allows() const {
  const Saving mode = MainGameController::savesSingle() ? Saving::SINGLE : Saving::MULTIPLE;
  return listsAllow(mode, PlatformEnable, PlatformDisable);
}

bool RizodazSaveEnabler::allows() const {
  // The save is looked up last, only when the mode and the scene already allow the object.
  return MainGameController::savesSingle() && scenes::active() != Utils::hubScene &&
         StandaloneSaveHelper::GetRizodazSave();
}

void DebugEnabler::describe(Type<DebugEnabler>& type) {
  type.field("debugDisabler", &DebugEnabler::debugDisabler);
}

void ActiveIfSceneVisited::describe(Type<ActiveIfSceneVisited>& type) {
  type.field("SceneToCheck", &ActiveIfSceneVisited::SceneToCheck, required);
}

bool ActiveIfSceneVisited::allows() const { return currentRun::visits(SceneToCheck) > 0; }

}  // namespace mt
