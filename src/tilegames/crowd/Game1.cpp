/*
 * Runs the crowd game from its intro to its rank. BeginIntro starts the clock; onUpdate advances
 * it, starts and ends play and applies the pace, while the Run sequence only waits on that state
 * to change the banners and finally show the rank. Fixed updates drop old road and pull the world
 * back to the origin, and late updates judge whether the runner is lost and move the wall. Score,
 * gathered over time, decides the rank; score, in lower case, counts the tiles covered.
 */
#include "tilegames/crowd/Game1.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "minigames/frame/ClockText.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "narrative/StoryFlowchart.h"
#include "shell/input/TamselHelper.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"
#include "state/records/Ririrod.h"
#include "state/saving/PlayerPrefHelper.h"
#include "story/MatchText.h"
#include "tilegames/crowd/CrowdMembers.h"
#include "tilegames/crowd/SmoothFollowCamera2D.h"
#include "tilegames/drosk/Hud.h"
#include "tilegames/drosk/patterns/PatternLoader.h"
#include "tilegames/drosk/patterns/PatternSettings.h"

namespace mt {
namespace {

constexpr float warningTime = 3, introTime = 4;     // seconds from the start of the intro
constexpr float bannerDelay = 0.1f, rankDelay = 5;  // seconds from the end of the game
constexpr float scoreInterval = 0.1f;
// The floor under the pace, which offerHeart divides by.
constexpr float slowestPace = 0.1f;
constexpr float wallSpeedFactor = 3;
constexpr float respawnSpread = 10;  // to either side
constexpr float farthestZ = -2000;   // floats grow coarse out there
constexpr int longestShove = 2;      // tiles
constexpr int untouchableLives = 100000;
constexpr int CDRaycast = 10;  // the layer of the pointer's four zones

void paint(const Object& character, const Ririrod& dad) {
  // A replay from the title has no run, and the stand-in dad is bright red.
  if (dad.isDefault()) return;
  const Object& body = *character.descendant("Character_1/Body");
  paintPart(body, "skin", dad.GetSkinTone());
  paintPart(body, "hair", dad.GetHairColor());
}

}  // namespace

// The limits themselves fall to the lower rank: a survivor with 35000 gets 3 and with 35001 gets
// 4, while a loser with 10001 gets 2.
int crowdRank(bool survived, int score) {
  return survived ? (score > 35000 ? 4 : 3) : (score > 10000 ? 2 : 1);
}

REGISTER_COMPONENT(Game1);

void Game1::describe(Type<Game1>& type) {
  type.inherit<TileGame>()
      .field("player", &Game1::player, required)
      .field("road", &Game1::road)
      .field("patternParentContainer", &Game1::patternParentContainer, required)
      .field("Crowd", &Game1::Crowd, required)
      .field("cameraTarget", &Game1::cameraTarget, required)
      .field("Center", &Game1::Center, required)
      .field("FrontSpawn", &Game1::FrontSpawn, required)
      .field("Pusher", &Game1::Pusher, required)
      .field("PusherPosOffset", &Game1::PusherPosOffset)
      .field("MouseMesh", &Game1::MouseMesh, required)
      .field("Arrows", &Game1::Arrows, required)
      .field("Enemies", &Game1::Enemies)
      .field("EnemySpeed", &Game1::EnemySpeed)
      .field("Heart", &Game1::Heart, required)
      .field("HeartSpawnTime", &Game1::HeartSpawnTime)
      .field("GameTimeLimit", &Game1::GameTimeLimit)
      .field("rampTime", &Game1::rampTime)
      .field("rampDownTime", &Game1::rampDownTime)
      .field("baseCameraSpeed", &Game1::baseCameraSpeed)
      .field("FlowChart", &Game1::FlowChart, required)
      .field("IntroFlowchartBlock", &Game1::IntroFlowchartBlock, required)
      .field("IntroFlowchartBlockStreamer", &Game1::IntroFlowchartBlockStreamer, required)
      .field("ExitFlowchartBlockWin", &Game1::ExitFlowchartBlockWin, required)
      .field("ExitFlowchartBlockLose", &Game1::ExitFlowchartBlockLose, required)
      .field("ExitMenuBlockWin", &Game1::ExitMenuBlockWin, required)
      .field("ExitMenuBlockLose", &Game1::ExitMenuBlockLose, required)
      .field("ScoreScreen", &Game1::ScoreScreen, required)
      .field("BannerText", &Game1::BannerText, required)
      .field("ScoreText", &Game1::ScoreText, required)
      .field("TimeText", &Game1::TimeText, required)
      .field("scoreText", &Game1::scoreText, required)
      .field("livesDisplay", &Game1::livesDisplay, required)
      .field("gameOverPanel", &Game1::gameOverPanel, required)
      .field("startAnnounceSFX", &Game1::startAnnounceSFX, required)
      .field("Score", &Game1::Score)
      .field("gameStarted", &Game1::gameStarted)
      .field("timeSinceGameStart", &Game1::timeSinceGameStart)
      .method("SetExitToMenu", &Game1::SetExitToMenu)
      .method("BeginIntro", &Game1::BeginIntro)
      .method("RestartGame", &Game1::RestartGame);
}

float Game1::curRampSpeed() const { return slowestPace + (rampSpeed - rampDownSpeed) * (1 - slowestPace); }

// Patterns must be loaded before the first is laid, and the road needs that one before the
// character is spawned on it. The clock stays still until BeginIntro.
void Game1::onStart() {
  parentCam = object().get<Camera>();
  PatternLoader::instance()->LoadPatterns();
  road.extend(0, *patternParentContainer);
  createCharacter();
  showHud(false);
  BannerText->object().setActive(false);
  Arrows->object().setActive(false);
  // Read as the options' toggle shows it.
  const bool streamerSafe = Utils::intToBool(PlayerPrefHelper::GetInt("StreamerSafeMode", 0));
  FlowChart->ExecuteBlock(streamerSafe ? IntroFlowchartBlockStreamer : IntroFlowchartBlock);
}

void Game1::createCharacter() {
  activeCharacter = player.spawn(road.row, *patternParentContainer);
  // The pointer is handled by UseGoToMouseControls instead.
  activeCharacter->tapToMove = false;
  characterInitialPosition = activeCharacter->transform().position().z;
  paint(activeCharacter->object(), currentRun::dad());
  livesDisplay->follow(*activeCharacter);
  // The camera follows its own target and not the runner, which is how he can fall out of view and
  // lose.
  object().get<SmoothFollowCamera2D>()->target = cameraTarget;
}

void Game1::showHud(bool shown) {
  ScoreText->object().parent()->setActive(shown);
  TimeText->object().setActive(shown);
}

void Game1::BeginIntro() {
  // Until this is set, onUpdate does nothing but lay road.
  introBegun = true;
  startAnnounceSFX->play();
  BannerText->object().setActive(true);
  Arrows->object().setActive(true);
  start(Run());
}

// From the intro to the rank, on the clocks that the frame keeps. The frame itself starts and ends play, so
// that the runner, the wall and the crowd take their first and last steps in the same update.
Sequence Game1::Run() {
  co_await nextFrame();
  BannerText->setText("AVOID THOSE YOUTHS!");
  co_await until([this] { return timeSinceGameStart >= warningTime; });
  BannerText->setText("GO!");
  // Play starts at four seconds, and ends when the runner is lost or the time is up.
  co_await until([this] { return gameOver; });
  // This clock runs only after GameOver has set gameOver, so both waits below count from the end
  // of play.
  co_await until([this] { return TimeSinceGameOver > bannerDelay; });
  BannerText->setText(survived_ ? "YOU SURVIVED THE CROWD!" : "WIPEOUT!");
  BannerText->object().setActive(true);
  gameOverPanel->setActive(!survived_);
  co_await until([this] { return TimeSinceGameOver > rankDelay; });
  BannerText->object().setActive(false);
  gameOverPanel->setActive(false);
  showRank();
}

void Game1::onUpdate() {
  // Covers a paused game and one whose rank is already on show.
  if (exited || time::scale() <= 0) return;
  // Runs before the intro as well, so that the single pattern a frame has time to build up the
  // full distance.
  if (activeCharacter) road.extend(activeCharacter->transform().position().z, *patternParentContainer);
  if (!introBegun) return;
  timeSinceGameStart += time::delta();
  if (gameOver) {
    TimeSinceGameOver += time::delta();
  } else if (timeLeft() < 0) {
    GameOver();
  }
  showClock();
  bobArrows();
  if (!gameStarted && timeSinceGameStart >= introTime) StartGame();
  if (!gameStarted) return;

  rampSpeed = clamp01(rampSpeed + time::delta() / rampTime);
  // Stays 0 until less than rampDownTime is left. With a rampDownTime of 5 and 2 seconds to go it
  // is 0.6; past the end it is held at 1, and the pace at its floor.
  rampDownSpeed = clamp01(1 - timeLeft() / rampDownTime);
  if (activeCharacter) {
    if (!gameOver) addScore();
    offerHeart();
    push();
    UseGoToMouseControls();
  }
  stirCrowd();
}

// When the time is up the runner can no longer be hurt or blocked, and is sent on whenever he is
// idle. Below zero GameOver has already stopped the scoring, so the huge number of lives is not
// added to Score.
void Game1::showClock() {
  TimeText->setText(clockText(timeLeft()));
  if (timeLeft() > 0 || !activeCharacter) return;
  activeCharacter->lives = untouchableLives;
  activeCharacter->object().get<Rigidbody>()->setDetectCollisions(false);
  if (activeCharacter->idle) activeCharacter->AttemptMove();
}

void Game1::bobArrows() {
  const Vec3 arrows = Arrows->localPosition();
  Arrows->setLocalPosition({arrows.x, arrows.y, std::sin(2 * pi * time::now())});
}

void Game1::StartGame() {
  gameStarted = true;
  // The runner may already be gone; the late update then ends the game.
  if (activeCharacter) activeCharacter->activate = true;
  BannerText->object().setActive(false);
  playButtonSound();
  showHud(true);
}

void Game1::GameOver() {
  gameOver = true;
  // onUpdate ends the game as soon as the time is below zero, so a call from onLateUpdate finds
  // time left and counts as a loss.
  survived_ = timeLeft() < 0;
  if (activeCharacter) activeCharacter->activate = false;
}

void Game1::showRank() {
  // Stops onUpdate for good, and with it the clocks, the road and the crowd.
  exited = true;
  const std::string& win = _exitToMenu ? ExitMenuBlockWin : ExitFlowchartBlockWin;
  const std::string& lose = _exitToMenu ? ExitMenuBlockLose : ExitFlowchartBlockLose;
  ScoreScreen->BeginScoreScreen(crowdRank(survived_, Score),
                                [this, block = survived_ ? win : lose] { FlowChart->ExecuteBlock(block); });
}

void Game1::addScore() {
  scoreTime += time::delta();
  if (scoreTime <= scoreInterval) return;
  // The remainder is carried over, so 0.11 leaves 0.01 and the rate does not depend on the frame
  // rate. Ten additions a second with 3 lives make about 30 points.
  scoreTime -= scoreInterval;
  Score += activeCharacter->lives;
  ScoreText->setText(std::to_string(Score));
}

void Game1::offerHeart() {
  constexpr float spin = 360;  // degrees a second
  // Slower play spaces the hearts out: at a pace of 0.1 the wait is ten times HeartSpawnTime.
  if (lastHeartSpawn > HeartSpawnTime / curRampSpeed()) {
    lastHeartSpawn = 0;
    Vec3 place = FrontSpawn->position() + Vec3(float(random::range(-1, 3)) * tileSize(), 1, 0);
    // Never inside a stall, where nobody could get at it.
    while (activeCharacter->barrierBetween(place + axis::up * tileSize() * 2.0f, place - axis::up)) {
      place.z -= tileSize();
    }
    // There is one heart, which is moved each time, even if nobody took it.
    Heart->transform().setPosition(place);
    Heart->setActive(true);
  }
  Heart->transform().rotate(axis::up * spin * time::delta());
  lastHeartSpawn += time::delta();
}

void Game1::push() {
  DROSKPlayerController& runner = *activeCharacter;
  // The road runs towards -z, so a smaller z is further ahead and out of the pusher's reach.
  if (runner.transform().position().z < Pusher->position().z - PusherPosOffset) return;
  // Takes one off whatever the player asked for: a step back, 1, becomes 0, and a step forward,
  // -1, becomes -2, where it stops.
  runner.vertical = std::max(runner.vertical - 1, -longestShove);
  if (runner.idle) runner.AttemptMove();
}

void Game1::UseGoToMouseControls() {
  constexpr float reach = 666;
  if (!TamselHelper::PointerInputMode()) return;
  DROSKPlayerController& runner = *activeCharacter;
  // The zones are kept around the runner, so a press is read relative to him wherever he stands.
  MouseMesh->setPosition(runner.transform().position());
  if (!runner.activate || !runner.idle || !input::mouseButton(input::leftMouse) || ui::pointerOverUi())
    return;
  const auto hit =
      physics::raycast(parentCam->screenRay(input::mousePosition()), reach, {.layers = {CDRaycast}});
  if (!hit) return;

  const std::string& zone = hit->object().name;
  if (zone == "frontcontroller") {
    runner.vertical = -1;
    return runner.AttemptMove();
  }
  if (zone == "backcontroller") runner.vertical = 1;
  if (zone == "leftcontroller") runner.horizontal = -1;
  if (zone == "rightcontroller") runner.horizontal = 1;
  runner.skipTurn = true;
}

void Game1::stirCrowd() {
  for (const Ref<Enemy>& member : Enemies) {
    if (member->NeedsRespawn) {
      // A dancer who fell behind comes back at the front, up to ten units to either side, before
      // it dances again.
      member->respawnAt(FrontSpawn->position() + axis::right * random::range(-respawnSpread, respawnSpread));
    }
    member->dance(EnemySpeed, cameraTargetSpeed(), Center->position().x);
  }
}

void Game1::onFixedUpdate() {
  if (!gameStarted || !activeCharacter) return;
  const float z = activeCharacter->transform().position().z;
  // Shifting by -z puts the runner back at zero: at -2001 the world moves by +2001.
  if (z < farthestZ) shiftOrigin(-z);
  // The pattern under a runner who has dropped out of sight must not take him along.
  if (!gameOver) road.dropPassed(*parentCam);
}

// The character is a child of the road.
void Game1::shiftOrigin(float z) {
  road.row.shift(z);
  // The start moves too, so the distance covered stays the same: 0 - (-2001) before, 2001 - 0
  // after.
  characterInitialPosition += z;
  // Whatever stands in the world apart from the road must move by the same amount, or it would
  // jump away from the runner. The first entry is the camera, which this component sits on.
  std::vector<Transform*> others{&transform(), Crowd, &Heart->transform()};
  for (const Ref<Enemy>& member : Enemies) others.push_back(&member->transform());
  for (Transform* other : others) other->setPosition(other->position() + axis::forward * z);
}

void Game1::onLateUpdate() {
  if (!gameStarted) return;
  if (!activeCharacter) {
    // A character who has been removed counts as lost.
    if (!gameOver) GameOver();
    return;
  }
  const Vec3 runner = activeCharacter->transform().position();
  // Measured half a tile ahead of him, so he is not lost while his leading edge is still in view.
  const Vec3 seen = parentCam->worldToViewport(runner - axis::forward * tileSize() / 2.0f);
  if (!gameOver && (seen.x > 1 || seen.y > 1)) GameOver();
  advanceWall(runner.z);
  // The furthest point counts, so stepping back takes nothing off. With tiles of 2 units, 7 units
  // covered make 3.
  score = std::max(score, int(std::floor((characterInitialPosition - runner.z) / tileSize())));
  scoreText->text = std::to_string(score);
}

// The wall moves at a steady speed set by the pace, and while the runner is ahead of it, also by
// his lead over the camera's target: 4 units ahead adds 4 units a second. With the default spawn
// distance it stops when less than 15 units of road are left.
void Game1::advanceWall(float runnerZ) {
  // Once he is left behind no more road is laid, so the wall must stop short of its end.
  if (Crowd->position().z - road.row.endZ() < road.newSpawnDistance / 2) return;
  Crowd->translate(axis::forward * -wallSpeedFactor * cameraTargetSpeed() * time::delta());
  if (runnerZ >= Crowd->position().z) return;
  Crowd->translate(axis::forward * (runnerZ - cameraTarget->position().z) * time::delta());
}

void Game1::RestartGame() {
  playButtonSound();
  // Set before the load, so that it is in place when the new scene starts.
  MainGameController::Instance()->BlockToLoad = _exitToMenu ? "MENU" : "START";
  scenes::load("Game1");
}

}  // namespace mt
