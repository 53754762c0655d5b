/*
 * Moves the dancers on the road and the wall of people behind the player. A dancer is driven from
 * outside: its owner calls dance every frame, and respawnAt once the trigger has set NeedsRespawn.
 * A member of the wall runs itself, picking a new spot near its starting place and easing towards
 * it.
 */
#include "tilegames/crowd/CrowdMembers.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace mt {
namespace {

constexpr float lurchInterval = 1;   // seconds, less a random head start
constexpr float centrePull = 0.05f;  // of a lurch, for each unit off the line
constexpr float moshInterval = 0.5f;
constexpr float moshReach = 2;

}  // namespace

REGISTER_COMPONENT(Enemy);
REGISTER_COMPONENT(WallEnemy);

// A random start keeps the dancers from all lurching in the same frame.
void Enemy::onCreate() { randMove = random::value(); }

void Enemy::dance(float strength, float pace, float centreX) {
  constexpr float turnRate = 10;  // a second
  Rigidbody& body = *object().get<Rigidbody>();
  if (randMove > lurchInterval) {
    // Ten units to the right of the line the pull is -0.5, so the range of -1 to 2 becomes -1.5 to
    // 1.5.
    const float across = random::range(-1.0f, 2.0f) + centrePull * (centreX - transform().position().x);
    const float along = random::range(-1.0f, 1.0f);
    body.velocity += Vec3(strength * across, 0, strength * along - pace);
    // The timer restarts between 0 and 0.5, so lurches come half a second to a second apart.
    randMove = random::range(0.0f, lurchInterval / 2);
    LastVelRot = normalized(lerp(LastVelRot, normalized(body.velocity), turnRate * time::delta()));
  }
  transform().setRotation(lookRotation(LastVelRot));
  randMove += time::delta();
}

void Enemy::respawnAt(Vec3 position) {
  NeedsRespawn = false;
  transform().setPosition(position);
  // The next dance call only takes the timer past the interval; the one after it makes the dancer
  // lurch.
  randMove = lurchInterval;
}

void Enemy::onTriggerEnter(Collider& other) {
  if (contains(other.name(), "CrowdColliderSolidBack")) NeedsRespawn = true;
}

void WallEnemy::onStart() {
  localStart = transform().localPosition();
  // Sets the first target, without which onUpdate would ease towards an unset position and
  // rotation.
  Mosh();
}

void WallEnemy::onUpdate() {
  timeSinceMosh += time::delta();
  if (timeSinceMosh > moshInterval) {
    Mosh();
    timeSinceMosh = random::range(0.0f, moshInterval / 2);
  }
  transform().setLocalPosition(lerp(transform().localPosition(), nextPos, 6 * time::delta()));
  transform().setRotation(lerp(transform().rotation(), nextDir, 3 * time::delta()));
}

void WallEnemy::Mosh() {
  nextPos = localStart + moshReach * Vec3{random::range(-1.0f, 1.0f), 0, random::range(-1.0f, 1.0f)};
  // Taking the reach off z turns most glances towards -z, the way the road runs; y is dropped so
  // that nobody tilts.
  const Vec3 way = nextPos - transform().localPosition() - axis::forward * moshReach;
  nextDir = lookRotation(normalized(Vec3(way.x, 0, way.z)));
}

}  // namespace mt
