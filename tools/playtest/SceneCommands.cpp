#include "engine/core/Object.h"
#include "engine/scene/Scenes.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "shell/TransitionManager.h"
#include "state/MainGameController.h"
#include "state/records/DateInfo.h"

namespace mt {
namespace {

std::string sceneName(Words& words) {
  const std::string name = words.text();
  if (!scenes::exists(name)) throw Error("{}", unknownName("scene", name, scenes::names()));
  return name;
}

bool uncovered() {
  const Ref<TransitionManager> transition = findFirst<TransitionManager>();
  return !transition || !transition->hidesScene();
}

const ScriptCommand go("scene", [](Driver& driver, Words& words) {
  const std::string name = sceneName(words);
  const std::string block = words.empty() ? "START" : words.text();
  // A date is scored on its record, which the hub would have made.
  const auto date = DateInfo::forScene(name);
  if (name == fmt::format("{}Date{}", date->DadName, date->dateNumber)) {
    MainGameController::Instance()->StartNewDate(date->DadName, date->dateNumber);
  }
  // In two calls, so that it also works under a cover that is up already.
  TransitionManager::coverUntilLoaded();
  TransitionManager::Instance()->LoadScene(name, block, 0, false);
  driver.until(uncovered);
});

const ScriptCondition arrived("scene", [](Driver&, Words& words) -> Check {
  return [name = sceneName(words)] { return scenes::active() == name && uncovered(); };
});

}  // namespace
}  // namespace mt
