/*
 * Takes a round from its intro to the score screen. The flowchart's "Intro" block leads to
 * StartGame or SpecialEasyFishSetUp, and both set introDone. From then on _levelTime drives first
 * the countdown and then the game clock, until endRound clears _gameActive. Each frame, onUpdate
 * reads input, advances the round and moves the fish before it lets the player pick or looks for
 * matches.
 */
#include "minigames/fishing/Fishing3.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "minigames/frame/ClockText.h"
#include "minigames/frame/ControlHint.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "narrative/StoryFlowchart.h"
#include "story/MatchText.h"

namespace mt {
namespace {

constexpr float bannerBeat = 0.5f;  // seconds
constexpr float countdownTime = 2;
constexpr float scoreSize = 40, scorePop = 10;  // font sizes
constexpr float scorePopRate = 4;               // a second
constexpr float shakeReach = 0.2f;              // world units

void releaseCursor() {
  cursor::setImage({});
  cursor::setLock(cursor::Lock::None);
}

}  // namespace

// Tested from the top down: 2000 gives 4, 1999 and 500 give 3, 499 gives 2, and 0 gives 1.
int fishingRank(int score) { return score >= 2000 ? 4 : score >= 500 ? 3 : score > 0 ? 2 : 1; }

REGISTER_COMPONENT(Fishing3);

void Fishing3::FishTypes::describe(Type<FishTypes>& type) {
  type.field("Visual", &FishTypes::Visual, required)
      .field("Name", &FishTypes::Name)
      .field("Mansplain1", &FishTypes::Mansplain1, required)
      .field("Mansplain2", &FishTypes::Mansplain2, required)
      .field("Mansplain3", &FishTypes::Mansplain3, required);
}

void Fishing3::describe(Type<Fishing3>& type) {
  using Self = Fishing3;
  type.field("Width", &Self::Width)
      .field("Height", &Self::Height)
      .field("FishTypeData", &Self::FishTypeData, required)
      .field("SpecialCount", &Self::SpecialCount)
      .field("Speed", &Self::Speed)
      .field("GameTime", &Self::GameTime)
      .field("punishTime", &Self::punishTime)
      .field("shakeTime", &Self::shakeTime)
      .field("FlowChart", &Self::FlowChart, required)
      .field("ExitMenuBlock", &Self::ExitMenuBlock, required)
      .field("ExitFlowchartBlock", &Self::ExitFlowchartBlock, required)
      .field("SpecialEasyModeBlockExit", &Self::SpecialEasyModeBlockExit, required)
      .field("ScoreScreen", &Self::ScoreScreen, required)
      .field("BannerText", &Self::BannerText, required)
      .field("ScoreText", &Self::ScoreText, required)
      .field("TimeText", &Self::TimeText, required)
      .field("hint", &Self::hint, required)
      .field("Camera", &Self::Camera, required)
      .field("keySelector", &Self::keySelector, required)
      .field("HighLightFab", &Self::HighLightFab, required)
      .field("PickerObj", &Self::PickerObj, required)
      .field("CursorTex", &Self::CursorTex, required)
      .field("BoxFab", &Self::BoxFab, required)
      .field("Bubbles", &Self::Bubbles)
      .field("Win", &Self::Win)
      .field("Volume", &Self::Volume)
      .field("Splash", &Self::Splash)
      .field("BigSplash", &Self::BigSplash)
      .field("SplashSwim", &Self::SplashSwim)
      .field("Slap", &Self::Slap)
      .field("Bad", &Self::Bad)
      .field("Rod", &Self::Rod)
      .field("EndSFX", &Self::EndSFX)
      .field("MatchThatFish", &Self::MatchThatFish)
      .field("MatchedSFX", &Self::MatchedSFX, required)
      .field("RainbowSFX", &Self::RainbowSFX, required)
      .field("_score", &Self::_score)
      .property("awaitsMove", &Self::awaitsMove)
      .method("StartGame", &Self::StartGame)
      .method("SpecialEasyFishSetUp", &Self::SpecialEasyFishSetUp)
      .method("SetExitToMenu", &Self::SetExitToMenu);
}

void Fishing3::onStart() {
  // Kept because CameraShake places the camera relative to this point every frame.
  cameraRest_ = Camera->transform().position();
  TimeText->object().setActive(false);
  BannerText->object().setActive(false);
  ScoreText->object().parent()->setActive(false);
  // The board learns the number of ordinary kinds from the fish data: with 8 types and 1 special,
  // kinds 0 to 6 are ordinary and 7 is special.
  board_ = FishBoard(Width, Height, specialKind());
  buildBoxes();
  findArrows();
}

void Fishing3::onUpdate() {
  _levelTime += time::delta();
  UpdateInput();
  UpdateGameplayTimeline();
  CleanFish();
  RespawnFish();
  CameraShake();
  MoveBubbles();
  // Comes after cleaning and respawning, so that this frame's new fish count as moving before
  // input and matches are considered.
  moving = MoveFish();
  // Stays set after a story block ends until no key is held, so the press that closed the text
  // does not also pick a fish.
  _skipInput = FlowChart->HasExecutingBlocks() || (_skipInput && input::anyKey());
  punishCurrentTime += time::delta();
  if (canSelect()) ExecuteInput();
  MovePicker();
  // Matches wait until the fish are at rest, since FishBoard::judge expects a full board.
  if (!moving && _gameActive) CheckForMatches();
}

void Fishing3::buildBoxes() {
  // The order must agree with box(), which looks up col + row * Width: at width 5, column 2 of row
  // 3 is entry 17.
  for (int row = 0; row < Height; ++row) {
    for (int col = 0; col < Width; ++col) {
      Object& cell = instantiate(BoxFab, &transform());
      cell.transform().setLocalPosition(GetPos(col, row));
      cell.transform().setLocalScale(RescaledVis());
      BoxFabs.emplace_back(&cell);
    }
  }
}

Object& Fishing3::box(FishCell cell) const { return *BoxFabs.at(cell.col + cell.row * Width); }

void Fishing3::StartGame() {
  introDone = true;
  // The clock has been running during the intro, so it restarts here for the countdown to play in
  // full.
  _levelTime = 0;
  PlaySFX(MatchThatFish, {}, 1, 1);
}

void Fishing3::SpecialEasyFishSetUp() {
  // Setting introStarted as well keeps UpdateGameplayTimeline from running "Intro" if it has not
  // done so yet.
  _easyMode = introDone = introStarted = true;
  while (!board_.fish().empty()) RemoveFish(*board_.fish().back());
  const FishCell middle{Width / 2, Height / 2};
  for (int row = 0; row < Height; ++row) {
    for (int col = 0; col < Width; ++col) {
      // On a 5 by 5 board the middle is (2, 2), and the cells to its left, to its right and below
      // it, (1, 2), (3, 2) and (2, 1), get 0. The other 22, the middle among them, get the special
      // kind.
      const bool ordinary = middle.touches({col, row}) && row <= middle.row;
      SpawnFish(col, row, 0, ordinary ? 0 : specialKind());
    }
  }
  splashIn();
}

void Fishing3::UpdateGameplayTimeline() {
  // The flag is set as it is read, so the block is started once at most.
  if (!std::exchange(introStarted, true)) FlowChart->ExecuteBlock("Intro");
  if (!introDone) return;
  if (_levelTime < countdownTime) return countDown();

  levelStarted = true;
  BannerText->object().setActive(false);
  TimeText->object().setActive(true);
  showScore();
  // The countdown does not use up game time: at 12 seconds with a GameTime of 60, 50 are left.
  const float remaining = GameTime - (_levelTime - countdownTime);
  if (remaining > 0) {
    TimeText->setText(clockText(remaining));
  } else if (_gameActive) {
    // endRound clears _gameActive, so the clock ends the round only once even though this is
    // reached every frame.
    endRound();
  }
}

void Fishing3::countDown() {
  // "MATCH!" shows up to 0.5 seconds, "THAT!" up to 1, and "FISH!" for the rest of the two
  // seconds.
  const bool lastWord = _levelTime >= 2 * bannerBeat;
  BannerText->setText(lastWord ? "FISH!" : _levelTime < bannerBeat ? "MATCH!" : "THAT!");
  BannerText->object().setActive(true);
  // Once the image is in place the cursor is left alone, so it is set up on the first frame of the
  // last word and not on each one after it.
  if (!lastWord || cursor::image() == CursorTex) return;
  cursor::setImage(CursorTex, glm::floor(CursorTex->size / 2.0f));
  cursor::setLock(cursor::Lock::Confined);
}

void Fishing3::showScore() {
  ScoreText->object().parent()->setActive(true);
  ScoreText->setText(std::to_string(_score));
  // The size moves in whole steps: a _scoreTime of 1 gives 50, 0.25 gives 42, and 0 gives 40. At
  // Speed 1 a full pop is over in a quarter of a second.
  ScoreText->sourceText->size = scoreSize + std::floor(scorePop * _scoreTime);
  _scoreTime = std::max(_scoreTime - scorePopRate * Speed * time::delta(), 0.0f);
}

void Fishing3::endRound() {
  _gameActive = false;
  releaseCursor();
  PlaySFX(EndSFX, Camera->transform().position(), 1, 1);
  // Easy mode goes straight to its own closing block, without a score screen or a rank.
  if (_easyMode) return leaveEasyMode();
  // The exit is settled here and copied into the callback with the flowchart, so the callback does
  // not depend on this function's locals. A later SetExitToMenu no longer changes it.
  const std::string exit = _exitToMenu ? ExitMenuBlock : ExitFlowchartBlock;
  ScoreScreen->BeginScoreScreen(fishingRank(_score),
                                [story = FlowChart, exit] { story->ExecuteBlock(exit); });
}

// Every landed fish asks for this, and so does the clock; the closing lines must not start over.
void Fishing3::leaveEasyMode() {
  if (FlowChart->executionCount(SpecialEasyModeBlockExit) == 0)
    FlowChart->ExecuteBlock(SpecialEasyModeBlockExit);
}

void Fishing3::CameraShake() {
  // Held at shakeTime once the shake is over. Setting it back to 0 starts a new shake.
  shakeCurTime = std::min(shakeCurTime + time::delta(), shakeTime);
  Vec3 jolt;
  if (shakeCurTime < shakeTime) {
    // The jolt fades in a straight line: 0.05 seconds into a shake of 0.2, each axis moves by at
    // most 0.15 units.
    for (int i = 0; i < 3; ++i)
      jolt[i] = random::range(-shakeReach, shakeReach) * (1 - shakeCurTime / shakeTime);
  }
  // Measured from the resting place and not from the current position, or the jolts would add up
  // and the camera would drift.
  Camera->transform().setPosition(cameraRest_ + jolt);
}

void Fishing3::PlaySFX(const Ref<AudioSource>& sfx, Vec3 pos, float volume, float pitch) const {
  // Most of the single sounds are not required fields, so one that is not set is simply not heard.
  if (!sfx) return;
  sfx->transform().setPosition(pos);
  sfx->volume = Volume * volume;
  sfx->pitch = pitch;
  sfx->play();
}

// An effect plays as it appears, and clears itself away.
Ref<Transform> Fishing3::PlayFX(const Asset<Template>& ps, Vec3 pos) {
  // Without a template the result is null, so a caller that goes on to use the effect has to check
  // for that.
  return ps ? &instantiate(ps, pos, Quat(1, 0, 0, 0)).transform() : nullptr;
}

}  // namespace mt
