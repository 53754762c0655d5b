/*
 * Flies pooled shots: fire borrows a copy and sets it going, onUpdate counts the distance, and
 * range or a hit sends it back to the pool.
 */
#include "tilegames/drosk/Bullet.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "tilegames/drosk/DROSKObjectPool.h"
#include "tilegames/drosk/patterns/PatternSettings.h"

namespace mt {

REGISTER_COMPONENT(Bullet);

void Bullet::describe(Type<Bullet>& type) {
  type.field("moveSpeed", &Bullet::moveSpeed).field("maxDistanceInTiles", &Bullet::maxDistanceInTiles);
}

Bullet& Bullet::fire(const Asset<Template>& original, Vec3 from, Quat aim, float tiles, float speed) {
  Transform& shot = DROSKObjectPool::instance()->SpawnObject(original);
  shot.setPosition(from);
  shot.setRotation(aim);
  // Waking a parked copy runs onEnable, which clears the distance of its last flight.
  shot.object().setActive(true);
  Bullet& bullet = *shot.object().get<Bullet>();
  // Set on every shot, since a reused copy still has the values of the one before.
  bullet.maxDistanceInTiles = tiles;
  bullet.moveSpeed = speed;
  return bullet;
}

void Bullet::release() { DROSKObjectPool::instance()->ReleaseObject(transform()); }

void Bullet::onUpdate() {
  // Tested before the step, so a shot may pass its range by up to one frame's travel.
  if (currentMoveDistance >= maxDistanceInTiles * tileSize()) return release();
  const float step = moveSpeed * time::delta();
  currentMoveDistance += step;
  transform().translate(axis::forward * step);
}

void Bullet::onTriggerEnter(Collider& other) {
  if (other.object().tag != "Shooter") release();
}

}  // namespace mt
