// Small components that end, keep or switch objects. Only scenes use them, so they have no header.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace mt {
namespace {

// Unlike TimedDestroy, it counts only while it is enabled.
struct WaitAndDestroy : Component {
  static void describe(Type<WaitAndDestroy>& type) {
    type.field("timeUntilDestroyMin", &WaitAndDestroy::timeUntilDestroyMin)
        .field("timeUntilDestroyMax", &WaitAndDestroy::timeUntilDestroyMax)
        .field("randomTime", &WaitAndDestroy::randomTime);
  }

  void onStart() override { randomTimeValue = random::range(timeUntilDestroyMin, timeUntilDestroyMax); }

  void onUpdate() override {
    float& left = randomTime ? randomTimeValue : timeUntilDestroyMin;
    if ((left -= time::delta()) <= 0) object().destroy();
  }

  float timeUntilDestroyMin = 0, timeUntilDestroyMax = 0, randomTimeValue = 0;
  bool randomTime = false;
};
REGISTER_COMPONENT(WaitAndDestroy);

// Switches its object off after a time, each time that it is switched on.
struct WaitAndDisable : Component {
  static void describe(Type<WaitAndDisable>& type) {
    type.field("timeUntilInactive", &WaitAndDisable::timeUntilInactive);
  }

  void onStart() override { inactiveTimeStart = timeUntilInactive; }

  void onUpdate() override {
    if ((timeUntilInactive -= time::delta()) > 0) return;
    timeUntilInactive = inactiveTimeStart;
    object().setActive(false);
  }

  float timeUntilInactive = 0.3f;
  float inactiveTimeStart = 0;
};
REGISTER_COMPONENT(WaitAndDisable);

// The same, for a passing message.
struct TextController : WaitAndDisable {
  static void describe(Type<TextController>& type) {
    type.field("timeUntilHide", &TextController::timeUntilInactive, required);
  }
};
REGISTER_COMPONENT(TextController);

struct ActiveOnStart : Component {
  static void describe(Type<ActiveOnStart>& type) {
    type.field("thingToActivate", &ActiveOnStart::thingToActivate, required);
  }

  void onStart() override { thingToActivate->setActive(true); }

  Ref<Object> thingToActivate;
};
REGISTER_COMPONENT(ActiveOnStart);

// Goes straight on to another scene.
struct LevelBoy : Component {
  static void describe(Type<LevelBoy>& type) { type.field("TargetScene", &LevelBoy::TargetScene, required); }

  void onStart() override { scenes::load(TargetScene); }

  std::string TargetScene;
};
REGISTER_COMPONENT(LevelBoy);

// Marks an object as a way out; it does nothing itself.
struct ExitBoy : Component {};
REGISTER_COMPONENT(ExitBoy);

// Keeps its object for as long as the scene is one of its own.
struct DontDestroyInScene : Component {
  static void describe(Type<DontDestroyInScene>& type) {
    type.field("sceneNames", &DontDestroyInScene::sceneNames)
        .field("checkSceneNames", &DontDestroyInScene::checkSceneNames);
  }

  void onCreate() override {
    keep(scenes::loaded.subscribe(this, &DontDestroyInScene::decide));
    decide(scenes::active());
  }

  void decide(const std::string& scene) {
    !checkSceneNames || std::ranges::count(sceneNames, scene) > 0 ? object().keepAcrossScenes()
                                                                  : object().destroy();
  }

  std::vector<std::string> sceneNames;
  bool checkSceneNames = true;
};
REGISTER_COMPONENT(DontDestroyInScene);

// Keeps its object through every scene; a later one of the same name gives way.
struct KeepBetweenScenes : Component {
  void onCreate() override {
    for (const KeepBetweenScenes* other : findAll<KeepBetweenScenes>()) {
      if (other != this && other->name() == name() && !other->object().doomed()) object().destroy();
    }
    object().keepAcrossScenes();
  }
};
REGISTER_COMPONENT(KeepBetweenScenes);

}  // namespace
}  // namespace mt
