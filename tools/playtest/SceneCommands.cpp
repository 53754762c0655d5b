#include "engine/scene/Scenes.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace mt {
namespace {

std::string sceneName(Words& words) {
  const std::string name = words.text();
  if (!scenes::exists(name)) throw Error("{}", unknownName("scene", name, scenes::names()));
  return name;
}

const ScriptCommand go("scene", [](Driver& driver, Words& words) {
  scenes::load(sceneName(words));
  driver.step();
});

const ScriptCondition arrived("scene", [](Driver&, Words& words) -> Check {
  return [name = sceneName(words)] { return scenes::active() == name; };
});

}  // namespace
}  // namespace mt
