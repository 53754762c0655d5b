/*
 * Checks which pointer events a collider receives while a script moves, presses and releases the
 * mouse. A Driver runs the script, a PointerWitness on the knife collects the events, and the
 * whole is done once with a 3D collider and once with a flat one.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Scenes.h"
#include "playtest/Driver.h"

namespace mt {

// Notes down what the pointer does to its collider, leaving out repeats.
class PointerWitness : public Component, public ColliderPointerListener {
 public:
  std::vector<std::string> seen;
  int framesOver = 0;

 private:
  void onMouseEnter() override { seen.push_back("enter"); }
  void onMouseOver() override { ++framesOver; }
  void onMouseExit() override { seen.push_back("exit"); }
  void onMouseDown() override { seen.push_back("down"); }
  void onMouseUp() override { seen.push_back("up"); }
  void onMouseDrag() override {
    // Looks at the last entry, so the list must hold something when a drag comes; "down" has gone
    // in by then.
    if (seen.back() != "drag") seen.push_back("drag");
  }
};
REGISTER_COMPONENT(PointerWitness);

namespace {

using testing::ElementsAre;

TEST(ColliderPointer, TheNearestColliderIsHoveredPressedAndDragged) {
  for (const char* collider : {"BoxCollider", "BoxCollider2D"}) {
    SCOPED_TRACE(collider);
    Driver game({.scene = ""});
    // Unseen is nearer than the knife but on a layer the camera hides, so the pointer has to pass
    // through it. Table lies behind and must not take the events.
    scenes::loadText(fmt::format(R"(
- {{name: Eye, position: [0, 0, -5], Camera: {{hiddenLayers: [9]}}}}
- {{name: Unseen, layer: 9, position: [0, 0, -2], BoxCollider: {{}}}}
- {{name: Knife, {}: {{}}, PointerWitness: {{}}}}
- {{name: Table, position: [0, 0, 2], BoxCollider: {{size: [50, 50, 1]}}}}
)",
                                 collider));
    PointerWitness& knife = *findFirst<PointerWitness>();
    game.run("point 0.5 0.5 \n hold mouse 0.5 0.5 \n wait 0.1 \n point 0.9 0.9 \n wait 0.1 \n release mouse");
    // The pointer leaves with the button held, so drags go on after "exit" and the knife still
    // gets the release.
    EXPECT_THAT(std::exchange(knife.seen, {}), ElementsAre("enter", "down", "drag", "exit", "drag", "up"));
    EXPECT_GT(knife.framesOver, 6);

    game.run("tap 0.5 0.5 \n wait 0.1");
    std::erase(knife.seen, "drag");
    EXPECT_THAT(knife.seen, ElementsAre("enter", "down", "up", "exit"));
  }
}

}  // namespace
}  // namespace mt
