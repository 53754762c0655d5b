/*
 * Plays one hole as a sequence: warm-up, aiming, roll and outro, each a loop that runs one step a
 * frame until the step reports its end. From the aiming on, Play runs first in each new frame, so
 * the step after it sees the clock and the club already moved. The cup and pit report through
 * BallEnter and BallPit, which set _outro; Roll returns that flag and so ends its loop. ResetHole
 * must run before each hole, as the timers, flags and poses carry over from the last one.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Text.h"
#include "minigames/frame/GamePress.h"
#include "minigames/golf/GolfGame.h"
#include "story/MatchText.h"

namespace mt {
namespace {

constexpr float readyShare = 0.3333f;  // of the warm-up
constexpr float textPopRate = 4;       // of full size, a second
constexpr float gaugeRate = 10;        // a second
constexpr float tickInterval = 0.5f;   // seconds
constexpr float reboundLineLength = 2;
constexpr float openLineLength = 30;
constexpr float weakestPutt = 0.05f;
constexpr float topSpeed = 50;  // units a second
constexpr float cupPull = 50;
constexpr float cupDepth = 1;
constexpr float skullForceFactor = 1.5f;
constexpr float skullCameraFactor = 0.25f;
const Vec3 wind{0, 0, 5};  // units a second squared

void PlayFX(AudioSource* sfx, Vec3 pos, float volume = 1, float pitch = 1) {
  if (!sfx) return;
  sfx->transform().setPosition(pos);
  sfx->volume = volume;
  sfx->pitch = pitch;
  sfx->play();
}

void playEffect(ParticleSystem* effect, Vec3 pos) {
  if (!effect) return;
  effect->transform().setPosition(pos);
  effect->clear();
  effect->play();
}

void setLength(Transform& transform, float z) { transform.setLocalScale({Vec2(transform.localScale()), z}); }

// Full size is reached at 0.25 seconds. A negative age gives size zero, so during an extra warm-up
// the banner is active but cannot be seen.
void popIn(MatchText& text, float age) {
  text.object().setActive(true);
  text.transform().setLocalScale(Vec3(clamp01(textPopRate * age)));
}

}  // namespace

Vec3 GolfGame::ballPosition() const { return Ball->transform().position(); }

void GolfGame::ResetHole(float extraWarmupTime) {
  // Starting below zero lengthens the warm-up: with 1 extra second and a WarmUpTime of 1 it runs
  // from -1 to 1, about 2 seconds.
  _levelWarmUpTime = -extraWarmupTime;
  _outro = _aiming = _ballEnter = false;
  _outroTime = _levelTime = _puttTime = _rollTimeOff = _timerTick = 0;

  // The club starts at one end, picked at random, and heading outward. The first step of play
  // turns it back: from 1, a step of 0.02 gives 1.02, which SwingClub folds to 0.98 with the
  // direction reversed.
  _angleFlip = random::range(-1.0f, 1.0f) >= 0 ? 1 : -1;
  _angleInterp = _angleFlip > 0 ? 1 : 0;
  SwingClub(0);
  // Read after SwingClub has turned the club, or the first putt could be averaged with an aim left
  // from the hole before.
  lastDir = Club->transform().forward();
  Club->setActive(true);
  setLength(*_clubPower, 0);
  Lines->setEnabled(false);

  // Undoes what the last hole may have done: StopBall and BallPit hide the ball, and PullIntoCup
  // turns its collisions off.
  Ball->setActive(true);
  Ball->transform().setPosition(_ballStart);
  _ballRigidBody->sleep();
  _ballRigidBody->setDetectCollisions(true);
  // Without this, the first roll could be compared with the last hole's speed and sound a wall hit
  // that never was.
  _lastVel = Vec3(0);
  // Cleared after the move to the tee, so that no trail is drawn across the jump.
  if (TrailRenderer* trail = Ball->get<TrailRenderer>()) trail->clear();
  for (ParticleSystem* effect : {WinFX, Bonk, BadFX}) {
    if (effect) effect->clear();
  }
  GolfCamera->setPosition(_camStartPos);
  GolfCamera->setRotation(_camStartRot);

  BannerText->object().setActive(false);
  HoleNumText->object().setActive(false);
  HoleNumText->setText(fmt::format("HOLE {}", Level + 1));
  const Ref<Object> sign = hole().descendant("Title");
  if (HoleNameText && sign) HoleNameText->text = sign->get<WorldText>()->text;
}

// One hole, from the tee to its banner. Each step below takes a frame at least.
Sequence GolfGame::PlayHole(bool thisFrame) {
  if (!thisFrame) co_await nextFrame();
  // The ball waits on the tee under "READY!" and then "GOLF!".
  while (WarmUp()) co_await nextFrame();
  _aiming = true;
  co_await NextFrameOfPlay();
  // The club swings until a press, or until the time is up and it putts by itself.
  while (!Aim()) {
    ShowHoleNumber();
    co_await NextFrameOfPlay();
  }
  _aiming = false;
  // From the frame of the putt, until the cup, a pit or the end of the roll decides the hole.
  while (!Roll()) {
    ShowHoleNumber();
    co_await NextFrameOfPlay();
  }
  // The result's banner, while the ball slows to a stop.
  while (!RunOutro()) {
    co_await NextFrameOfPlay();
    Roll();
  }
  // Nothing may follow this call: it can reach Setup, which stops this very task and starts the
  // next.
  EndHole();
}

Sequence GolfGame::NextFrameOfPlay() {
  co_await nextFrame();
  Play();
}

// Whether the warm-up goes on after this frame.
bool GolfGame::WarmUp() {
  _ballRigidBody->sleep();
  const bool over = _levelWarmUpTime > WarmUpTime;
  if (!over) _levelWarmUpTime += time::delta();
  // With a WarmUpTime of 1 the words change at 0.333 seconds.
  ShowBanner(_levelWarmUpTime < WarmUpTime * readyShare ? "READY!" : "GOLF!", _levelWarmUpTime);
  return !over;
}

void GolfGame::ShowBanner(const std::string& text, float age) {
  BannerText->setText(text);
  popIn(*BannerText, age);
  HoleNumText->object().setActive(false);
}

void GolfGame::ShowHoleNumber() {
  BannerText->object().setActive(false);
  popIn(*HoleNumText, _levelTime);
}

// What every frame of play begins with, the putt's and the outro's too.
void GolfGame::Play() {
  // This is what makes the first hole practice.
  _holeInOnes = std::min(_holeInOnes, Level);
  _levelTime += time::delta();
  SwingClub(time::delta() * PuttRotSpeed);
  // The gauge closes a share of its gap each frame, about a sixth at 60 frames a second, so it
  // glides to the power and does not jump.
  setLength(*_clubPower, lerp(_clubPower->localScale().z, currentPower(), gaugeRate * time::delta()));
}

float GolfGame::currentPower() const { return golf::puttPower(_levelTime, PuttTime); }

// Moves along the arc and folds an overshoot back inside, which keeps the swing even at the ends.
// One fold is enough only while a step is no longer than a whole arc. An arcs of 0 just applies
// the current angle.
void GolfGame::SwingClub(float arcs) {
  _angleInterp += arcs * _angleFlip;
  if (_angleInterp > 1) {
    _angleInterp = 2 - _angleInterp;
    _angleFlip = -1;
  } else if (_angleInterp < 0) {
    _angleInterp = -_angleInterp;
    _angleFlip = 1;
  }
  Club->transform().setRotation(
      lerp(angleAxis(-Angles, axis::up), angleAxis(Angles, axis::up), _angleInterp));
}

// Whether the ball was putt this frame.
bool GolfGame::Aim() {
  DrawAimLine();
  _timerTick += time::delta();
  if (_timerTick >= tickInterval) {
    PlayFX(_timerTickFlip ? _tickTock1 : _tickTock2, Club->transform().position());
    _timerTickFlip = !_timerTickFlip;
    // Keeps the remainder, so the ticks hold their half-second beat whatever the frame length.
    _timerTick -= tickInterval;
  }
  const Vec3 aim = Club->transform().forward();
  const bool putt = gamePress() || gamePress("Fire1") || _levelTime > PuttTime;
  if (putt) {
    // The ball goes midway between the last frame's aim and this one's, flattened to stay level
    // with the ground. lastDir must therefore be updated after the putt.
    Putt(normalized(flattened(lastDir + aim)));
  } else {
    _ballRigidBody->sleep();
  }
  lastDir = aim;
  return putt;
}

void GolfGame::DrawAimLine() {
  const Ray aim{Club->transform().position(), Club->transform().forward()};
  // Triggers are left out, so the line runs on over the trigger of a cup or a pit and bends only
  // at something solid.
  if (const auto hit = physics::raycast(aim, physics::unlimited, {.triggers = false})) {
    const Vec3 rebound = glm::reflect(aim.direction, hit->normal) * reboundLineLength;
    Lines->points = {aim.origin, hit->point, hit->point + rebound};
  } else {
    Lines->points = {aim.origin, aim.at(openLineLength)};
  }
  Lines->setEnabled(true);
}

void GolfGame::Putt(Vec3 direction) {
  const float power = currentPower();
  // After PuttTime the power is 0, and the floor still gives the ball a nudge: 100 * 0.05 is a
  // force of 5. A full putt is 100, or 150 on the skull hole.
  const float force = MaxForce * std::max(power, weakestPutt) * (Level == skullHole ? skullForceFactor : 1);
  _ballRigidBody->addForce(direction * force);
  if (_levelTime > PuttTime) {
    PlayFX(_wooshClip, ballPosition(), 0.5f);
  } else {
    playEffect(Bonk, ballPosition());
    PlayFX(_wooshClip, ballPosition(), lerp(0.2f, 1, power));
    PlayFX(_puttSmack, ballPosition(), lerp(0.5f, 1, power));
  }
  // Waiting costs up to about half the roll. With both times at 5, a putt at 2.5 seconds loses
  // 1.25 of the 5 seconds.
  _rollTimeOff += _levelTime / PuttTime * RollTime / 2;
  Club->setActive(false);
  Lines->setEnabled(false);
}

// Whether the hole's result is decided.
bool GolfGame::Roll() {
  _puttTime += time::delta();
  const float rollLeft = clamp01(1 - (_puttTime + _rollTimeOff) / RollTime);
  Vec3& velocity = _ballRigidBody->velocity;
  // The speed limit falls with the square of the time left: at half the roll it is 50 * 0.25 +
  // 0.1, or 12.6 units a second. velocity is a reference, so this writes to the body itself.
  velocity = clampLength(velocity, topSpeed * rollLeft * rollLeft + PuttMinSlowSpeed);
  if (Level == windyHole) velocity += wind * time::delta();
  // Roll goes on during the outro, when running out of time must not turn a decided hole into a
  // miss.
  if (rollLeft < 0.001f && !_outro) StopBall();
  FollowBall();
  if (_ballEnter) PullIntoCup();
  SoundWallHits();
  return _outro;
}

void GolfGame::StopBall() {
  _outro = true;
  playEffect(BadFX, ballPosition());
  playEffect(Bonk, ballPosition());
  Ball->setActive(false);
  PlayFX(_poof, ballPosition());
  AnnounceResult(_loseAnnounce);
}

// Moves the camera level with the ground toward a point CameraFollowDist from the ball, on the
// side the camera is already on. The share grows with the time since the putt: at 2 seconds haste
// is 10, which at 60 frames a second gives about 0.083. The view turns to the ball by the same
// share.
void GolfGame::FollowBall() {
  const float haste = std::max(_puttTime / (CameraFollowDampenInTime + 0.00001f), 1.0f);
  const float share = 0.5f * time::delta() * haste * (Level == skullHole ? skullCameraFactor : 1);
  const Vec3 ball = ballPosition(), camera = GolfCamera->position();
  const Vec3 goal = ball + normalized(flattened(camera - ball)) * CameraFollowDist;
  // Never past the goal: late in a roll the steps grow long enough to make the camera shudder.
  const Vec3 gap = flattened(goal - camera);
  const Vec3 next = camera + clampLength(clampLength(gap, 1) * CameraFollowSpeed * share, glm::length(gap));
  GolfCamera->setPosition(next);
  GolfCamera->lookAt(lerp(next + GolfCamera->forward(), ball, share));
}

// Moves the ball by hand, since its body is asleep and its collisions are off to let it sink
// through the ground. It is drawn to the cup's centre and down, until it is more than cupDepth
// below the goal.
void GolfGame::PullIntoCup() {
  const Object* goal = hole().child("holegoal");
  if (!goal) return;
  const Vec3 toGoal = goal->transform().position() - ballPosition();
  Vec3 velocity = _ballRigidBody->velocity + Vec3(toGoal.x, -1, toGoal.z) * cupPull * time::delta();
  if (toGoal.y > cupDepth) velocity.y = 0;
  Ball->transform().setPosition(ballPosition() + velocity * time::delta());
  _ballRigidBody->setDetectCollisions(false);
  _ballRigidBody->sleep();
  if (Level == skullHole) Ball->setActive(false);
}

void GolfGame::SoundWallHits() {
  const Vec3 velocity = _ballRigidBody->velocity;
  // Positive when the ball has turned back along an axis, and the more so the faster it was.
  const float reversal = -std::min(_lastVel.x * velocity.x, _lastVel.z * velocity.z);
  if (reversal > 1) playEffect(Bonk, ballPosition());
  if (reversal > 0.1f)
    PlayFX(_ballSmack, ballPosition(), clamp01(0.05f * reversal), random::range(0.9f, 1.1f));
  _lastVel = velocity;
}

// Whether the outro is over.
bool GolfGame::RunOutro() {
  _outroTime += time::delta();
  // Each frame scales what the last one left, so the ball slows much faster than the fraction
  // alone suggests.
  _ballRigidBody->velocity *= clamp01(1 - _outroTime / OutroTime);
  ShowBanner(_ballEnter ? "SCORE!" : "MISS!", _outroTime);
  return _outroTime > OutroTime;
}

void GolfGame::AnnounceResult(const std::vector<Ref<AudioSource>>& voices) {
  // The skull laughs at a win and a miss alike.
  if (Level == skullHole) return PlayFX(_skulllaugh, ballPosition());
  if (!voices.empty()) PlayFX(random::pick(voices), ballPosition());
}

void GolfGame::BallEnter() {
  if (_paused) return;
  const Vec3 goal = hole().child("holegoal")->transform().position();
  // Once the result stands, reaching the cup scores nothing: the ball is pushed away from the
  // centre, harder the faster it moves.
  if (_outro) {
    _ballRigidBody->velocity += flattened(ballPosition() - goal) * glm::length(_ballRigidBody->velocity);
    return;
  }
  playEffect(WinFX, goal);
  // On the first hole this lasts until the next frame, when Play takes the lesser of 1 and Level
  // 0.
  ++_holeInOnes;
  _ballEnter = _outro = true;
  if (Level == skullHole) hole().child("redeye")->setActive(true);
  AnnounceResult(_winAnnounce);
  PlayFX(_sparkleMagic, ballPosition());
}

// _ballEnter is not set here, so a ball lost before it reaches the cup gets the "MISS!" banner.
void GolfGame::BallPit() {
  _outro = true;
  PlayFX(_pit, ballPosition());
  Ball->setActive(false);
}

}  // namespace mt
