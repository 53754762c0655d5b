/*
 * Passes a switch signal from a button to the tiles connected to it, and opens doors that receive
 * one. Both kinds act once and ignore later calls, as they do while they have no moving part to
 * show.
 */
#include "tilegames/drosk/tiles/Switches.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"

namespace mt {

REGISTER_COMPONENT(ButtonTile);
REGISTER_COMPONENT(Door);

void ButtonTile::describe(Type<ButtonTile>& type) {
  type.inherit<LevelTiles>()
      .field("onMaterial", &ButtonTile::onMaterial)
      .field("offMaterial", &ButtonTile::offMaterial)
      .field("switchConnectedTiles", &ButtonTile::switchConnectedTiles);
}

void ButtonTile::InspectorUpdate() {
  if (button) button->object().get<Renderer>()->material = switchedOn ? onMaterial : offMaterial;
}

void ButtonTile::SwitchOn() {
  if (switchedOn || !button) return;
  // Set before the signal goes out, so that buttons connected in a circle don't call each other
  // forever.
  switchedOn = true;
  InspectorUpdate();
  if (AudioSource* click = button->object().tryGet<AudioSource>()) click->play();
  for (const Ref<Object>& tile : switchConnectedTiles) {
    ISwitchable* target = tile->tryGet<ISwitchable>();
    // Tiles earlier in the list have been switched on by the time that this throws.
    if (!target) throw Error("{} cannot be switched on", tile->path());
    target->SwitchOn();
  }
}

void Door::describe(Type<Door>& type) {
  type.inherit<LevelTiles>().field("doorUpY", &Door::doorUpY).field("doorDownY", &Door::doorDownY);
}

void Door::InspectorUpdate() {
  if (door) door->setLocalPosition({0, doorUpY, 0});
}

void Door::SwitchOn() {
  if (doorOpened || !door) return;
  doorOpened = true;
  start(SlideOpen());
}

Sequence Door::SlideOpen() {
  constexpr float easeRate = 10;  // a second
  constexpr float nearEnough = 0.1f;
  const Vec3 open{0, doorDownY, 0};
  // Each frame covers a share of what is left, a sixth at 60 frames a second: 2, 1.67, 1.39 and so
  // on. That only creeps up on the goal, so the loop stops within 0.1 and the last step is a jump.
  while (glm::distance(door->localPosition(), open) > nearEnough) {
    door->setLocalPosition(lerp(door->localPosition(), open, time::delta() * easeRate));
    co_await nextFrame();
  }
  door->setLocalPosition(open);
}

}  // namespace mt
