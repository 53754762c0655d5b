/*
 * Throws bursts from a fixed set of sparks that are switched on and off instead of being created
 * and destroyed. The space bar or a metal item on the contacts makes the master reset and launch
 * them all; each spark picks a new drift and a smaller size when enabled, and the floor trigger
 * switches it off again, ready for the next burst.
 */
#include "minigames/radio/Sparks.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "shell/kit/Shakes.h"

namespace mt {
namespace {

constexpr std::string_view metalItems[] = {"wire", "paper clip", "quarter", "screw"};
constexpr float smallestSpark = 0.25f;  // its scale; the space bar alone would soon wear it away

}  // namespace

REGISTER_COMPONENT(Spark);
REGISTER_COMPONENT(SparkMaster);
REGISTER_COMPONENT(SparkBomb);
REGISTER_COMPONENT(FloorCleanup);

void Spark::onEnable() {
  vertical = random::value() < 0.5f;
  horizontal = random::value() < 0.5f;
  // Only the x scale is read, and it sets all three axes. A spark at 0.4 with a factor of 0.5
  // would shrink to 0.2, so it is held at 0.25.
  transform().setLocalScale(
      Vec3(std::max(smallestSpark, transform().localScale().x * random::range(0.5f, 1.0f))));
  horizSpeed = random::range(0.3f, 0.5f);
  vertSpeed = random::range(0.3f, 0.5f);
}

void Spark::onUpdate() {
  // This drift moves the transform on top of whatever the rigidbody's own velocity does.
  const Vec3 drift{horizontal ? horizSpeed : -horizSpeed, vertical ? vertSpeed : -vertSpeed, 0};
  transform().translate(drift * time::delta());
}

void SparkMaster::describe(Type<SparkMaster>& type) {
  type.field("sparks", &SparkMaster::sparks, required).method("makeSparks", &SparkMaster::makeSparks);
}

void SparkMaster::onUpdate() {
  if (input::keyDown("Space")) makeSparks();
}

void SparkMaster::makeSparks() {
  const Ref<screenShake> view = Camera::main()->object().get<screenShake>();
  view->shakeAmount = 0.005f;
  view->shake = 0.1f;
  for (const Ref<Rigidbody>& spark : sparks) {
    spark->transform().setLocalPosition({});
    spark->object().setActive(true);
    // What is left of the last flight must go first, or it would add to the new impulse; and a
    // kinematic body wouldn't respond to an impulse, so that is switched off before it too.
    spark->velocity = Vec3(0);
    spark->isKinematic = false;
    spark->addImpulse({random::range(-1.0f, 1.1f), random::range(2.0f, 3.1f), 0});
  }
}

void SparkBomb::describe(Type<SparkBomb>& type) {
  type.field("sparkMaster", &SparkBomb::sparkMaster, required)
      .field("selfAudio", &SparkBomb::selfAudio, required)
      .field("zapSound", &SparkBomb::zapSound, required);
}

void SparkBomb::onTriggerEnter(Collider& other) {
  // The whole name must match an entry, so a copy with a suffix to its name makes no sparks.
  if (std::ranges::count(metalItems, other.name()) == 0) return;
  sparkMaster->makeSparks();
  log::info("make sparks");
  selfAudio->playOneShot(zapSound);
}

void FloorCleanup::onTriggerEnter(Collider& other) {
  if (other.name() != "spark") return;
  // Switched off but not destroyed, because the master keeps its reference and launches the same
  // spark again.
  other.object().setActive(false);
  log::info("disable it");
}

}  // namespace mt
