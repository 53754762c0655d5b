/*
 * Wears down one length of the stick, stroke by stroke. onTriggerEnter lowers hp when the blade
 * cuts upwards, and onUpdate turns an hp of 0 into done, hides the wood and opens the zone whose
 * neighbour this is. restore readies the zone for another stick. The chips throw themselves
 * upwards on creation, and a catcher destroys them.
 */
#include "minigames/whittling/WhittleZone.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "minigames/whittling/KnifeController.h"
#include "minigames/whittling/WhittleSFX.h"

namespace mt {
namespace {

constexpr int bigStrokes = 5;
constexpr Vec3 bigScale{1, 0.5f, 1};
constexpr Color bark = Color::hex(0x96613f);
constexpr Color heartwood = Color::hex(0xf0cb94);

}  // namespace

REGISTER_COMPONENT(WhittleZone);

void WhittleZone::describe(Type<WhittleZone>& type) {
  type.field("whittleSFX", &WhittleZone::whittleSFX, required)
      .field("associatedWood", &WhittleZone::associatedWood, required)
      .field("marker", &WhittleZone::marker, required)
      .field("woodChips", &WhittleZone::woodChips, required)
      .field("hp", &WhittleZone::hp)
      .field("ready", &WhittleZone::ready)
      .field("whittleZoneNeighbor", &WhittleZone::whittleZoneNeighbor)
      .field("knifeController", &WhittleZone::knifeController, required);
}

void WhittleZone::onCreate() {
  // Kept because hp is used up in play and resetPiece needs the starting value.
  hpStart = hpFull_ = hp;
  readyStart = ready;
}

void WhittleZone::onUpdate() {
  // The exchange is reached only at hp 0 or below, and makes the removal and its extra chip happen
  // once per stick.
  if (hp <= 0 && !std::exchange(done, true)) {
    associatedWood->setActive(false);
    throwChip();
  }
  if (whittleZoneNeighbor && whittleZoneNeighbor->done) ready = true;
  marker->setActive(ready && !done);
}

void WhittleZone::onTriggerEnter(Collider& other) {
  if (other.name() != "Blade" || !ready || !knifeController->isCutting()) return;
  --hp;
  knifeController->hitWood += 1;
  // Strokes on a finished zone still kick the knife, but give no chip or sound.
  if (done) return;
  throwChip();
  paintBark();
  whittleSFX->playRandomWhittleSound();
}

void WhittleZone::throwChip() {
  instantiate(random::pick(woodChips), transform().position(), Quat(1, 0, 0, 0));
}

void WhittleZone::paintBark() {
  // Full hp gives bark and 0 gives heartwood; 1 of 2 lies halfway. Without the casts, integer
  // division would give 0 there.
  associatedWood->get<MeshRenderer>()->setPartColor("bark",
                                                    lerp(heartwood, bark, float(hp) / float(hpFull_)));
}

void WhittleZone::restore(int strokes) {
  done = false;
  hp = hpFull_ = strokes;
  // A neighbour that is still done would set ready again in the next update, so the zones have to
  // be restored together, as resetWood does.
  ready = readyStart;
  associatedWood->setActive(true);
  paintBark();
}

void WhittleZone::resetPieceBig() {
  restore(bigStrokes);
  associatedWood->transform().setLocalScale(bigScale);
}

REGISTER_COMPONENT(WoodChip);

void WoodChip::onCreate() {
  const float sway = random::range(-5.f, 6.f);
  object().get<Rigidbody>()->addImpulse({sway, 5, 0});
}

REGISTER_COMPONENT(WoodChipCatcher);

void WoodChipCatcher::onTriggerEnter(Collider& other) {
  // Both ends of the name must match, as in "wood chip 3(Clone)"; other objects that enter are
  // left alone.
  if (other.name().starts_with("wood chip ") && other.name().ends_with("(Clone)")) other.object().destroy();
}

}  // namespace mt
