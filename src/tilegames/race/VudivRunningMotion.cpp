/*
 * Moves the player, the pack and Vudiv by one frame's worth around the loop of Nodes. Speed comes
 * from effort, scaled down by alignment when a runner faces away from his target, and a constant
 * pull downwards is added to each move. Effort has three sources: holding and stamina for the
 * player, chance for the pack, and the distance to the player for Vudiv. A leap pushes the player
 * and Vudiv alike through the shared _powerUpLeapIntensity. Nodes must not be empty, since indices
 * wrap by its size.
 */
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "tilegames/race/VudivRunner.h"
#include "tilegames/race/VudivRunning.h"

namespace mt {
namespace {

constexpr float packPace = 1.1f;
constexpr float vudivsPace = 1.25f;
constexpr float standingEffort = 0.05f;
constexpr float dawdlingEffort = 0.2f;
constexpr float catchUpAfter = 10;  // seconds

// Units.
constexpr float widestLane = 3;
// How far Vudiv may be from the player before he is moved: the short distance counts when he is
// behind, the long one when he is ahead.
constexpr float leftBehind = 20;
constexpr float strayed = 100;

float bobOf(const VudivRunner& runner) { return 0.5f * std::sin(5 * runner._headBobTime) + 0.5f; }

void setHeight(Transform& body, float height) {
  body.setLocalPosition(flattened(body.localPosition()) + axis::up * height);
}

// Covers a share of the remaining angle, not a fixed number of degrees: at rate 2 and 0.02 seconds
// a frame, 4% of it.
void turn(Transform& body, Quat towards, float rate) {
  body.setRotation(lerp(body.rotation(), towards, rate * time::delta()));
}

}  // namespace

// Sideways gives 0.6. The result stays above zero, so a runner who faces the wrong way slows down
// but still gets round.
float VudivRunning::alignment(const Transform& runner, Vec3 towards) {
  return 0.4f * glm::dot(normalized(towards), runner.forward()) + 0.6f;
}

float VudivRunning::strideRate(float effort) const {
  return pi * BobSpeedIntensity * (effort + _powerUpLeapIntensity * _powerUpSpeed);
}

void VudivRunning::updateEffort(bool holding, float align) {
  const float dt = time::delta();
  // A power-up spares effort from decay only while stamina is below full.
  const bool carried = _gameFinished || (_poweredUp && PlayerStamina < 1);
  if (!carried) PlayerEffort -= dt * EffortDecay;
  PlayerEffort = std::max(PlayerEffort, EffortMin);
  if (holding) {
    // Pushing is paid for out of stamina, so an empty bar adds no effort however long the player
    // holds. With the default rates, full stamina and 0.02 seconds, stamina falls by 0.04 and
    // effort rises by 0.02 when aligned, less the 0.01 already lost to decay.
    const float pushed = std::min(dt, PlayerStamina);
    PlayerStamina = std::max(PlayerStamina - pushed * StaminaDecay, 0.0f);
    PlayerEffort = std::min(PlayerEffort + align * pushed * EffortGain, EffortMax);
  } else {
    // Recovery is quickest from empty: 2 a second at first with the defaults, slowing to 1 near
    // full.
    const float recovery = StaminaGain + StaminaGainExp * (1 - PlayerStamina);
    PlayerStamina = std::min(PlayerStamina + align * dt * recovery, 1.0f);
  }
}

void VudivRunning::movePlayer(Vec3 direction, float align, float bob) {
  _headBobTime += align * strideRate(PlayerEffort) * time::delta();
  if (_headBobTime > 1) {
    FootstepAudio->play();
    // Keeps the remainder instead of going back to zero, so that footsteps stay evenly spaced at
    // any frame rate.
    _headBobTime -= 1;
  }
  setHeight(*Avatar, bob * BobIntensity * PlayerEffort);
  const Vec3 running = PlayerController->transform().forward() * align * PlayerEffort * Speed;
  PlayerController->move((running + leapAlong(direction) + falling) * time::delta());
  setHeight(MetaCamera->transform(), MetaBobIntensity * bob * (PlayerEffort + 1));
  // Comes after the camera's height is set, or the aim would lag a frame behind the bob.
  MetaCamera->transform().lookAt(MetaLookAtTarget->position());
}

void VudivRunning::UpdateRunners() {
  for (const auto& runner : Runners) {
    Transform& place = runner->transform();
    const TrackNode& current = Nodes[runner->CurrentNode];
    const Vec3 left = glm::cross(current.Rotation() * axis::forward, axis::up);
    // The slower he goes, the further he pulls over.
    const float lane = lerp(runner->Offset, std::copysign(1.0f, runner->Offset), 1 - runner->effort);
    // Offset's sign picks the side, positive being left. An offset of 0.2 at effort 0.5 gives lane
    // 0.6, which is 1.8 units left of the node; at effort 0 he heads for the full 3.
    const Vec3 toTarget =
        nodeAfter(runner->CurrentNode).Position + left * lane * widestLane - place.position();
    if (glm::length(toTarget) < PivotSize)
      runner->CurrentNode = (runner->CurrentNode + 1) % int(Nodes.size());

    const float bob = bobOf(*runner);
    const float align = packPace * alignment(place, toTarget);
    turn(place, lookRotation(toTarget), align * (1 - 0.5f * bob) * TurnSpeed);
    changePace(*runner);

    const bool standing = runner->effort < standingEffort;
    runner->Anim->LockAnim = standing;
    runner->Anim->LockedAnimValue = VudivRunnerAnim::WaveValue;
    // Looks midway between the node and the player. If these lie in opposite directions the sum
    // vanishes and gives no heading, hence the fallback below.
    Vec3 watching = flattened(normalized(current.Position - place.position()) +
                              normalized(Avatar->position() - place.position()));
    if (glm::length(watching) < 0.01f) watching = axis::right;
    turn(*runner->AvatarObj, standing ? lookRotation(watching) : place.rotation(), 2);

    runner->CharControl->move((place.forward() * align * runner->effort * Speed + falling) * time::delta());
    runner->_headBobTime += runner->effort * time::delta() * BobSpeedIntensity * pi;
    setHeight(*runner->AvatarObj, runner->effort * bob * BobIntensity);
  }
}

void VudivRunning::changePace(VudivRunner& runner) const {
  if (!_gameStarted) {
    // With the timer at zero, each runner draws a pace in the first frame after the start.
    runner.TimeSinceSpeedChange = runner.effort = 0;
    return;
  }
  runner.TimeSinceSpeedChange -= time::delta();
  if (runner.TimeSinceSpeedChange > 0) return;
  const float will = random::range(-0.3f, 1.0f);
  // About 23% of draws (0.3 of 1.3) make him stand; the rest give 0.2 to 1, so 0.5 becomes 0.6.
  // Standing lasts 1 to 5 seconds, full effort up to 10.
  runner.effort = will > 0 ? 0.8f * will + 0.2f : 0;
  runner.TimeSinceSpeedChange = runner.effort * random::range(0.0f, 5.0f);
  runner.TimeSinceSpeedChange += random::range(1.0f, 5.0f);
}

void VudivRunning::UpdateVudiv() {
  Transform& place = Vudiv->transform();
  const Vec3 toNext = nodeAfter(Vudiv->CurrentNode).Position - place.position();
  if (glm::length(toNext) < PivotSize && ++Vudiv->CurrentNode == int(Nodes.size())) {
    Vudiv->CurrentNode = 0;
    Vudiv->Anim->LockedAnimValue = VudivRunnerAnim::WaveRunValue;
  }
  const float bob = bobOf(*Vudiv);
  turn(place, lookRotation(toNext), (1 - 0.5f * bob) * TurnSpeed);
  paceVudiv();
  turnVudivsBody();
  if (_gameFinished) Vudiv->Anim->lock(VudivRunnerAnim::WaveValue - Vudiv->Anim->smoothMoveSpeed);

  const float align = vudivsPace * alignment(place, toNext);
  const Vec3 running = place.forward() * Vudiv->effort * Speed * align;
  Vudiv->CharControl->move((running + leapAlong(normalized(toNext)) + falling) * time::delta());
  setHeight(*Vudiv->AvatarObj, Vudiv->effort * bob * BobIntensity);
  Vudiv->_headBobTime += align * strideRate(Vudiv->effort) * time::delta();
}

void VudivRunning::paceVudiv() {
  const Transform& player = PlayerController->transform();
  const Vec3 lead = Vudiv->transform().position() - player.position();
  const float allowed = glm::dot(player.forward(), lead) < 0 ? leftBehind : strayed;
  if (_runnerTime > catchUpAfter && glm::length(lead) > allowed) {
    // He is put on the node that the player runs to next and counts it as reached, so he heads for
    // the one after it.
    Vudiv->CurrentNode = (CurrentNode + 1) % int(Nodes.size());
    Vudiv->transform().setPosition(nodeAfter(CurrentNode).Position);
    Vudiv->transform().setRotation(nodeAfter(CurrentNode).Rotation());
    Vudiv->effort = 0;
    return;
  }
  // From Vudiv to a spot VudivRunAheadDist in front of the player. If he is level with the player
  // this is 5 forward, and effort grows by 5 / 5.1 a second; if he is 10 ahead it is 5 backward,
  // and effort shrinks as fast. The 0.1 keeps a padding of zero from dividing by zero.
  const Vec3 toAim = player.forward() * VudivRunAheadDist - lead;
  const float shortBy = std::copysign(glm::length(toAim), glm::dot(toAim, player.forward()));
  Vudiv->effort =
      std::clamp(Vudiv->effort + shortBy / (VudivRunAheadPadding + 0.1f) * time::delta(), 0.0f, EffortMax);
}

void VudivRunning::turnVudivsBody() {
  const bool waving = VudivAnim->LockedAnimValue <= VudivRunnerAnim::WaveValue && !_poweredUp;
  const Vec3 toPlayer = flattened(PlayerController->transform().position() - Vudiv->transform().position());
  const bool facesPlayer = waving || Vudiv->effort < dawdlingEffort;
  turn(*Vudiv->AvatarObj, facesPlayer ? lookRotation(toPlayer) : Vudiv->transform().rotation(),
       waving ? 4 : 2);
}

}  // namespace mt
