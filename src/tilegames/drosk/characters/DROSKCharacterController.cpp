/*
 * Moves a character from tile to tile and keeps its lives. AttemptMove turns horizontal and
 * vertical into a step, a smash or a refusal. Steps and smashes run as coroutines that end in
 * CheckGround, which claims the tile below and lets its tag set the next direction, or starts a
 * fall. parentGroundCollider and targetGroundCollider are the tiles this character has marked as
 * occupied, and both must be released when it leaves or dies. At rest it is a child of its ground,
 * during a step a child of the pattern.
 */
#include "tilegames/drosk/characters/DROSKCharacterController.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "tilegames/drosk/Effects.h"
#include "tilegames/drosk/patterns/PatternSettings.h"
#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {
namespace {

constexpr float smashDelay = 0.175f;  // seconds
constexpr float bonkInterval = 0.5f;  // seconds between two sounds of being hit while invincible
constexpr float bonkHeight = 3;
constexpr float deathEffectHeight = 2;
constexpr float fallDepth = 50;
constexpr float longestOvershoot = 0.25f;  // of a step; a slow frame must not carry it on to the next tile

// Clearing the reference makes a second call harmless: it can't free a tile that someone else has
// taken since.
void release(Ref<GroundCollider>& ground) {
  if (ground) ground->occupied = false;
  ground = nullptr;
}

}  // namespace

EnumNames namesOf(DROSKCharacterController::MovementStyle) {
  using enum DROSKCharacterController::MovementStyle;
  return {{"DISCRETE_JUMP", DISCRETE_JUMP},
          {"DISCRETE_WALK", DISCRETE_WALK},
          {"CONTINUOS_JUMP", CONTINUOS_JUMP},
          {"CONTINUOS_WALK", CONTINUOS_WALK}};
}

void DROSKCharacterController::describe(Type<DROSKCharacterController>& type) {
  using C = DROSKCharacterController;
  type.field("movementStyle", &C::movementStyle)
      .field("barrierLayerMask", &C::barrierLayerMask)
      .field("barrierOffset", &C::barrierOffset)
      .field("groundLayerMask", &C::groundLayerMask, required)
      .field("groundOffset", &C::groundOffset)
      .field("Bonk", &C::Bonk)
      .field("Hearts", &C::Hearts)
      .field("deathPE", &C::deathPE)
      .field("myAnimator", &C::myAnimator, required)
      .field("idleAnimationName", &C::idleAnimationName)
      .field("walkAnimationName", &C::walkAnimationName)
      .field("prepAnimationName", &C::prepAnimationName)
      .field("moveTime", &C::moveTime)
      .field("moveTimeTouchControls", &C::moveTimeTouchControls)
      .field("characterBase", &C::characterBase, required)
      .field("jumpHeight", &C::jumpHeight)
      .field("fallSpeed", &C::fallSpeed)
      .field("canSmash", &C::canSmash)
      .field("activate", &C::activate)
      .field("lives", &C::lives)
      .field("invincibleTime", &C::invincibleTime)
      .field("flashWhiteOnDamage", &C::flashWhiteOnDamage)
      .field("displayDamageTime", &C::displayDamageTime)
      .field("meshParts2", &C::meshParts2)
      .field("myAudioSource", &C::myAudioSource)
      .field("slapSound", &C::slapSound)
      .field("walkSound", &C::walkSound)
      .field("jumpSound", &C::jumpSound);
}

bool DROSKCharacterController::jumps() const {
  return movementStyle == MovementStyle::DISCRETE_JUMP || movementStyle == MovementStyle::CONTINUOS_JUMP;
}

bool DROSKCharacterController::continuous() const {
  return movementStyle == MovementStyle::CONTINUOS_JUMP || movementStyle == MovementStyle::CONTINUOS_WALK;
}

void DROSKCharacterController::onStart() {
  // Conveyors change moveTime for one step, and SmoothMovement restores it from here.
  originalMoveTime = moveTime;
  showOverlay(false);
  // CheckGround may have run before this, as in PlayerSetup::spawn, and begun a fall that must not
  // be started twice.
  if (motion_.done()) CheckGround();
}

void DROSKCharacterController::onUpdate() { timeSinceBonk += time::delta(); }

void DROSKCharacterController::onFixedUpdate() {
  if (!invincible) return;
  // Tested before the subtraction, so protection ends one step after the time runs out. With 0.05
  // seconds and steps of 0.02 it is lifted in the fourth.
  invincible = currentInvincibleTime > 0;
  currentInvincibleTime -= time::delta();
}

Ref<Collider> DROSKCharacterController::barrierBetween(Vec3 from, Vec3 to) const {
  // Both ends are shifted alike, so the line stays parallel to the way asked about.
  const auto hit = physics::linecast(from + barrierOffset, to + barrierOffset, {.layers = barrierLayerMask});
  return hit ? hit->collider : nullptr;
}

GroundCollider* DROSKCharacterController::groundUnder(Vec3 position) const {
  const Vec3 probe = position + groundOffset;
  // Looks one unit straight down from the offset point. Finding nothing and finding something
  // without a GroundCollider both give null, and callers treat both as no ground.
  const auto hit = physics::linecast(probe, probe - axis::up, {.layers = groundLayerMask});
  return hit ? hit->object().tryGet<GroundCollider>() : nullptr;
}

void DROSKCharacterController::AttemptMove() {
  GroundCollider* ground = object().parent() ? object().parent()->tryGet<GroundCollider>() : nullptr;
  // CheckGround is what makes the character a child of its ground; without that there is no tile
  // to step from.
  if (!ground) return;
  Transform& pattern = *ground->levelTile->parent();
  // From here on the step is in the pattern's coordinates, so it stays true if the pattern itself
  // is moved on the way.
  transform().setParent(&pattern);
  // A platform may be between two cells.
  const Vec3 from =
      onMovingPlatform ? transform().localPosition() : standingOn(ground->levelTile->localPosition());
  const Vec3 to = from + Vec3(horizontal, 0, vertical) * tileSize();
  // Done before the outcome is known, so a refused character still turns toward what stopped it.
  face();

  const Ref<Collider> barrier = barrierBetween(pattern.toWorld(from), pattern.toWorld(to));
  // The barrier is tested first because OccupyMoveToTile claims the tile when it succeeds; a
  // blocked step must not leave one claimed.
  if (!barrier && OccupyMoveToTile(pattern.toWorld(to))) return beginStep(from, to);
  if (barrier && canSmash && barrier->object().tag == "Smashable")
    return beginSmash(barrier->object(), from, to);
  refuseStep(*ground);
}

void DROSKCharacterController::face() {
  if (horizontal != 0) transform().setLocalEulerAngles({0, horizontal > 0 ? 90 : -90, 0});
  // Comes second, so vertical decides the facing if both are set.
  if (vertical != 0) transform().setLocalEulerAngles({0, vertical > 0 ? 0 : -180, 0});
}

// With no ground there it succeeds: the step goes over the edge.
bool DROSKCharacterController::OccupyMoveToTile(Vec3 end) {
  GroundCollider* ground = groundUnder(end);
  if (ground && ground->occupied) return false;
  // Claimed as the step begins, so that two characters can't head for the same tile.
  if (ground) ground->occupied = true;
  targetGroundCollider = ground;
  return true;
}

void DROSKCharacterController::beginStep(Vec3 from, Vec3 to) {
  idle = false;
  // On a conveyor the character keeps the idle pose from reactTo. The flag is cleared on the next
  // line, so it has to be read here.
  if (!onSlidingGround) animate(jumps() ? "Jump" : "Walk");
  onMovingPlatform = onSlidingGround = false;
  // Remembered for a ChangeDirection tile, which sends the character back the way it came.
  prevHorizontal = horizontal;
  prevVertical = vertical;
  playStepSound(jumps() ? jumpSound : walkSound, !jumps());
  motion_ = start(SmoothMovement(from, to));
}

void DROSKCharacterController::beginSmash(const Object& smashable, Vec3 from, Vec3 to) {
  idle = false;
  // The smashable tile is looked for two levels above the object that has the barrier's collider.
  if (auto* tile = smashable.parent()->parent()->tryGet<ISmashable>()) tile->Smash(smashDelay);
  horizontal = vertical = 0;
  animate("Jump");
  // SmashMovement sets the speed back to 1 when the blow is over.
  myAnimator->speed = 2;
  playStepSound(jumpSound, false);
  motion_ = start(SmashMovement(from, to));
}

void DROSKCharacterController::refuseStep(GroundCollider& ground) {
  // Undoes the move to the pattern in AttemptMove, which would otherwise find no ground on the
  // next try.
  transform().setParent(&ground.transform());
  horizontal = vertical = 0;
  onSlidingGround = false;  // or an enemy would wait for the blocked conveyor for ever
  animate("Idle");
  // A looping walk sound has to be cut off here; a jump sound isn't looped and may ring out.
  if (myAudioSource && myAudioSource->loop) myAudioSource->stop();
  centreOnGround();
}

// Removes the overshoot that SmoothMovement can leave on a continuous walker once it stops.
void DROSKCharacterController::centreOnGround() {
  if (const Transform* ground = transform().parent()) transform().setPosition(standingOn(ground->position()));
}

void DROSKCharacterController::hop(float progress) {
  // Half a sine wave: the full jumpHeight at progress 0.5, about 0.71 of it at 0.25, and exactly 0
  // from 1 on. The offset goes to characterBase alone, so the ground probes from the character's
  // own position aren't lifted.
  characterBase->setLocalPosition(axis::up * (progress < 1 ? jumpHeight * std::sin(pi * progress) : 0));
}

Sequence DROSKCharacterController::SmoothMovement(Vec3 from, Vec3 to) {
  // Begins one frame in, so no frame is spent standing at the start. With a moveTime of 0.2 and
  // frames of 0.05, t runs 0.25, 0.5, 0.75 and the loop ends at 1.
  float t = time::delta() / moveTime;
  for (; t < 1; t += time::delta() / moveTime) {
    if (jumps()) hop(t);
    transform().setLocalPosition(lerp(from, to, t));
    // Past halfway the old tile is free for others. Should a slow frame skip this part,
    // CheckGround releases it on arrival.
    if (t > 0.5f) release(parentGroundCollider);
    co_await nextFrame();
  }
  hop(1);
  // Keeping the last frame's overshoot spares a walker a stutter on every tile.
  const float overshoot =
      movementStyle == MovementStyle::CONTINUOS_WALK ? std::min(t - 1, longestOvershoot) : 0;
  // If t ends at 1.1, a continuous walker lands a tenth of a step too far; at 1.6 the limit holds
  // it to a quarter. Other styles land exactly.
  transform().setLocalPosition(to + (to - from) * overshoot);
  // Must come before CheckGround, which may find another conveyor and set moveTime anew.
  moveTime = originalMoveTime;
  CheckGround();
}

Sequence DROSKCharacterController::SmashMovement(Vec3 from, Vec3 to) {
  // After the first frame t advances at double pace. With a moveTime of 0.4 and frames of 0.05 it
  // runs 0.125, 0.375, 0.625, 0.875 and then ends.
  for (float t = time::delta() / moveTime; t < 1; t += time::delta() / (moveTime / 2)) {
    hop(t);
    // Goes out and comes back: the share of the way rises with t up to one half and then falls
    // again, so the character doesn't enter the barrier's tile.
    transform().setLocalPosition(lerp(from, to, std::min(t, 1 - t)));
    co_await nextFrame();
  }
  hop(1);
  transform().setLocalPosition(from);
  myAnimator->speed = 1;
  horizontal = vertical = 0;
  // Makes the character a child of its ground again and idle, so that it can take another turn.
  CheckGround();
}

void DROSKCharacterController::placeAt(Vec3 position) {
  // A step still running would go on writing its own positions over the new one. The tile it had
  // claimed is released in CheckGround.
  motion_.stop();
  hop(1);
  horizontal = vertical = 0;
  transform().setPosition(position);
  CheckGround();
}

void DROSKCharacterController::CheckGround() {
  GroundCollider* ground = groundUnder(transform().position());
  // A platform may have come or gone during the step, so what it holds is what it finds.
  releaseTiles();
  // Idle is what lets a turn begin, so a character without ground can't start a step while it
  // falls.
  idle = ground != nullptr;
  if (!ground) {
    motion_ = start(Fall());
    return;
  }
  transform().setParent(&ground->transform());
  parentGroundCollider = ground;
  // Needed even when the step had claimed this tile, because releaseTiles has just freed it.
  ground->occupied = true;
  reactTo(*ground);
}

void DROSKCharacterController::reactTo(const GroundCollider& ground) {
  const std::string& tag = ground.object().tag;
  if (tag == "MovingPlatform") {
    onMovingPlatform = true;
    // The ride ends the walk: the character stands until a new direction is given.
    horizontal = vertical = 0;
  } else if (tag == "ChangeDirection") {
    // Tells the subclass to leave the direction below alone for a frame. Arriving with horizontal
    // 1, the character is sent off with -1.
    skipTurn = true;
    horizontal = -prevHorizontal;
    vertical = -prevVertical;
  } else if (tag == "SlidingPlatform") {
    const auto* conveyor = ground.levelTile->object().tryGet<IDriveableTile>();
    if (!conveyor) return;
    skipTurn = onSlidingGround = true;
    horizontal = conveyor->GetHorizontal();
    vertical = conveyor->GetVertical();
    // Used as seconds for one tile, whatever the getter's name suggests, so a larger value makes a
    // slower ride.
    moveTime = conveyor->GetMoveSpeed();
    animate("Idle");
  } else if (tag == "ButtonTile") {
    if (auto* button = ground.levelTile->object().tryGet<ISwitchable>()) button->SwitchOn();
  }
}

Sequence DROSKCharacterController::Fall() {
  animate("Idle");
  if (myAudioSource) myAudioSource->stop();
  // Counts the depth itself, so it doesn't depend on the starting height. At a fallSpeed of 10 the
  // fall takes about 5 seconds, and it ends in death however many lives are left.
  for (float fallen = 0; fallen < fallDepth; fallen += fallSpeed * time::delta()) {
    transform().setLocalPosition(transform().localPosition() - axis::up * fallSpeed * time::delta());
    co_await nextFrame();
  }
  CharacterDead();
}

void DROSKCharacterController::releaseTiles() {
  release(parentGroundCollider);
  release(targetGroundCollider);
}

// The newest trigger wins: one left over from earlier in the frame would undo it.
void DROSKCharacterController::animate(const std::string& trigger) {
  for (const char* earlier : {"Idle", "Walk", "Jump", "Prep"}) myAnimator->resetTrigger(earlier);
  // Asking again for a state that is already playing would restart it. Jump is left out, so each
  // hop plays from its beginning.
  const bool already = (trigger == "Walk" && myAnimator->inState(walkAnimationName)) ||
                       (trigger == "Idle" && myAnimator->inState(idleAnimationName)) ||
                       (trigger == "Prep" && myAnimator->inState(prepAnimationName));
  if (!already) myAnimator->setTrigger(trigger);
}

void DROSKCharacterController::PlayIdleAnimation() {
  // Jumpers get no Idle trigger from here; their sound is still stopped.
  if (!jumps()) animate("Idle");
  if (myAudioSource) myAudioSource->stop();
}

void DROSKCharacterController::playStepSound(const Asset<AudioClip>& clip, bool loop) {
  // With no clip the source is left as it was, including a sound that is still playing.
  if (!clip || !myAudioSource) return;
  myAudioSource->clip = clip;
  myAudioSource->loop = loop;
  myAudioSource->play();
}

void DROSKCharacterController::onTriggerEnter(Collider& other) {
  if (other.name() == "DeathBox") lives = 0;  // the next blow is the last
  // Comes after the DeathBox test, so a box that also has this tag kills on the same touch, unless
  // the character is invincible.
  if (other.object().tag == "DungeonWeapon") takeHit();
}

void DROSKCharacterController::takeHit() {
  // An invincible character still shows and sounds the hit, but at most once per bonkInterval, or
  // constant contact would flood the scene with effects.
  if (invincible && timeSinceBonk <= bonkInterval) return;
  timeSinceBonk = 0;
  const Vec3 position = transform().position();
  PlayFX(Bonk, position + axis::up * bonkHeight);
  if (slapSound) {
    slapSound->pitch = random::range(0.8f, 1.2f);
    slapSound->play();
  }
  if (invincible) return;
  // With 2 lives a hit leaves 1 and calls LifeLost(1). With 1, or with the 0 set by a DeathBox,
  // the character dies.
  if (--lives >= 1) return LifeLost(lives);
  PlayFX(deathPE, {position.x, deathEffectHeight, position.z});
  CharacterDead();
}

void DROSKCharacterController::feelPush(const Collision& collision) {
  // A standing character goes from 0 to -1, which AttemptMove reads as a step toward the pattern's
  // -z. A forward 1 is cancelled to 0.
  if (collision.other.object().tag == "Pusher") --vertical;
}

void DROSKCharacterController::LifeLost(int) {
  // onFixedUpdate counts this down; until then takeHit takes no further life.
  invincible = true;
  currentInvincibleTime = invincibleTime;
}

Sequence DROSKCharacterController::DisplayDamage() {
  // Each round shows the overlay for a third of its time and hides it for the rest. Since hiding
  // follows showing within the round, the overlay is off when the loop ends.
  while (invincible && flashWhiteOnDamage) {
    showOverlay(true);
    co_await seconds(displayDamageTime);
    showOverlay(false);
    co_await seconds(2 * displayDamageTime);
  }
}

void DROSKCharacterController::showOverlay(bool shown) {
  for (const Ref<Renderer>& part : meshParts2) part->setEnabled(shown);
}

void DROSKCharacterController::CharacterDead() {
  // Without this the tiles would stay occupied after the character is gone, and nobody could step
  // on them.
  releaseTiles();
  transform().setParent(nullptr);
  object().setActive(false);  // two blows in one step must not kill it twice
  object().destroy();
}

}  // namespace mt
