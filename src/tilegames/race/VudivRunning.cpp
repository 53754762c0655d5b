/*
 * Runs a one-lap race on foot, from lining up the pack to the score screen. StartGame sets the
 * clock going; onUpdate then passes through the countdown, the run and the finish banner, steered
 * by the flags _gameStartup, _gameStarted, _gameFinished and _gameExiting. The player's progress
 * is CurrentNode, which run advances as he comes near the next node and which also orders the name
 * tags. _levelWarmUpTime serves twice, timing the countdown and, once reset at the finish, the
 * last banner. Effort, stamina and the power-up feed the movement, the bar, the camera and the
 * pulse.
 */
#include "tilegames/race/VudivRunning.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "minigames/frame/GamePress.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "narrative/StoryFlowchart.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/records/GlobalSave.h"
#include "state/records/Ririrod.h"
#include "state/saving/PlayerPrefHelper.h"
#include "story/MatchText.h"
#include "tilegames/race/RaceRules.h"
#include "tilegames/race/VudivRunner.h"

namespace mt {
namespace {

// The tags form one column: 0 to 2 for those ahead, 3 for Vudiv, 4 for the player and 5 to 7 for
// those behind.
constexpr std::size_t tagsEachWay = 3;
constexpr std::size_t vudivsTag = 3;
constexpr std::size_t playersTag = 4;
constexpr float narrowestBar = 194.2f;
constexpr float widestBar = 777.5f;
constexpr Color barYellow = colors::gold;
constexpr Color barRed = Color::hex(0xe0301e);
constexpr Color barBlue = Color::hex(0x4f8ce8);
constexpr float poweredFieldOfView = 40;
constexpr float restingFieldOfView = 60;

// Seconds.
constexpr float tagInterval = 0.1f;
constexpr float leapTime = 0.2f;
constexpr float callOutTime = 1;
constexpr float vudivWavesFor = 3;
constexpr float playerWavesFor = 2;

void SetBar(float scale, Image& bar) {
  // A scale of 0 still shows a bar 194.2 wide, and 0.5 gives 485.85.
  bar.object().get<UiRect>()->setWidth(lerp(narrowestBar, widestBar, scale));
}

}  // namespace

REGISTER_COMPONENT(VudivRunning);

void VudivRunning::describe(Type<VudivRunning>& type) {
  using Self = VudivRunning;
  type.field("FlowChart", &Self::FlowChart, required)
      .field("ExitBlock", &Self::ExitBlock, required)
      .field("ExitBlockSidequest", &Self::ExitBlockSidequest, required)
      .field("ScoreScreen", &Self::ScoreScreen, required)
      .field("Track", &Self::Track, required)
      .field("PlayerController", &Self::PlayerController, required)
      .field("PlayerAnim", &Self::PlayerAnim, required)
      .field("VudivAnim", &Self::VudivAnim, required)
      .field("Avatar", &Self::Avatar, required)
      .field("AvatarHair", &Self::AvatarHair, required)
      .field("AvatarSkin", &Self::AvatarSkin, required)
      .field("Vudiv", &Self::Vudiv, required)
      .field("Runners", &Self::Runners, required)
      .field("LevelCam", &Self::LevelCam, required)
      .field("LevelCamNode", &Self::LevelCamNode, required)
      .field("MetaCamera", &Self::MetaCamera, required)
      .field("MetaLookAtTarget", &Self::MetaLookAtTarget, required)
      .field("BannerText", &Self::BannerText, required)
      .field("HeartIcon", &Self::HeartIcon, required)
      .field("BPMCounter", &Self::BPMCounter, required)
      .field("TimeCounter", &Self::TimeCounter, required)
      .field("RunnerTags", &Self::RunnerTags, required)
      .field("staminaBarObj", &Self::staminaBarObj, required)
      .field("staminaBar", &Self::staminaBar, required)
      .field("staminaBarIcon", &Self::staminaBarIcon, required)
      .field("staminaBarIconObj", &Self::staminaBarIconObj, required)
      .field("staminaBarDefaultIcon", &Self::staminaBarDefaultIcon, required)
      .field("staminaBarPowerIcon", &Self::staminaBarPowerIcon, required)
      .field("powerOverlay", &Self::powerOverlay, required)
      .field("FootstepAudio", &Self::FootstepAudio, required)
      .field("AmbientAudio", &Self::AmbientAudio, required)
      .field("BeepAudio", &Self::BeepAudio, required)
      .field("VictoryAudio", &Self::VictoryAudio, required)
      .field("DingAudio", &Self::DingAudio, required)
      .field("ClickAudio", &Self::ClickAudio, required)
      .field("CatchPhrase", &Self::CatchPhrase, required)
      .field("PowerUpAudio", &Self::PowerUpAudio, required)
      .field("EffortDecay", &Self::EffortDecay)
      .field("EffortMin", &Self::EffortMin)
      .field("EffortMax", &Self::EffortMax)
      .field("EffortGain", &Self::EffortGain)
      .field("StaminaDecay", &Self::StaminaDecay)
      .field("StaminaGain", &Self::StaminaGain)
      .field("StaminaGainExp", &Self::StaminaGainExp)
      .field("Speed", &Self::Speed)
      .field("TurnSpeed", &Self::TurnSpeed)
      .field("BobSpeedIntensity", &Self::BobSpeedIntensity)
      .field("PivotSize", &Self::PivotSize)
      .field("BobIntensity", &Self::BobIntensity)
      .field("MetaBobIntensity", &Self::MetaBobIntensity)
      .field("VudivRunAheadDist", &Self::VudivRunAheadDist)
      .field("VudivRunAheadPadding", &Self::VudivRunAheadPadding)
      .field("WarmUpTime", &Self::WarmUpTime)
      .field("CountDownTime", &Self::CountDownTime)
      .field("BannerTime", &Self::BannerTime)
      .field("VudivPowerTime", &Self::VudivPowerTime)
      .field("VudivPowerPeriod", &Self::VudivPowerPeriod)
      .field("PlayerStamina", &Self::PlayerStamina)
      .field("PlayerEffort", &Self::PlayerEffort)
      .field("_bpmAverage", &Self::_bpmAverage)
      .field("CurrentNode", &Self::CurrentNode)
      .method("StartGame", &Self::StartGame)
      .method("SetExitToMenu", &Self::SetExitToMenu);
}

void VudivRunning::onEnable() {
  // Comes first because placing the player, finding the pack's nodes and sorting the tags all read
  // Nodes.
  Nodes = Track->NodesGenerated;
  PlayerController->transform().setPosition(Nodes.at(0).Position);
  PlayerController->transform().setRotation(Nodes[0].Rotation());
  BannerText->setActive(false);
  staminaBarObj->setActive(false);
  MetaCamera->transform().lookAt(MetaLookAtTarget->position());
  SetBar(0, *staminaBar);

  const Ririrod& dad = currentRun::dad();
  // The menu can start a race with no dad built, and the stand-in's colours are not those of a person.
  const bool built = !dad.isDefault();
  if (built) {
    paintPart(*AvatarHair, "hair", dad.GetHairColor().withAlpha(1));
    paintPart(*AvatarSkin, "skin", dad.GetSkinTone().withAlpha(1));
  }
  RunnerTags.at(vudivsTag)->text = "Vudiv";
  RunnerTags.at(playersTag)->text = built ? escapeMarkup(dad.firstName) : "You";
  // Gives the runners their names and nodes, which the tags need straight after.
  lineUpPack();
  SetRunnerPlaceTags();
}

void VudivRunning::onDisable() {
  // What endRace records is saved here, on the way out. The global save is passed over when there
  // is no controller.
  PlayerPrefHelper::Save();
  if (const auto game = MainGameController::Instance()) game->SaveGlobalSave();
}

void VudivRunning::lineUpPack() {
  std::vector<std::string> pastDads;
  for (const Ririrod& dad : MainGameController::Instance()->GlobalSave().HallOfDads)
    pastDads.push_back(dad.firstName);
  const std::vector<std::string> _runnerNames = gatherRunnerNames(pastDads, Runners.size());
  // The first keeps the name that the scene gave.
  for (std::size_t i = 1; i < Runners.size(); ++i) Runners[i]->object().name = _runnerNames[i];

  for (const auto& runner : Runners) {
    runner->CurrentNode = ClosestNode(runner->transform().position());
    // The lane is 0.4 to 1 to either side, so nobody is given the middle of the track.
    runner->Offset = random::range(0.4f, 1.0f);
    if (random::range(-1.0f, 1.0f) < 0) runner->Offset *= -1;
    runner->transform().setRotation(Nodes[runner->CurrentNode].Rotation());
  }
}

int VudivRunning::ClosestNode(Vec3 position) const {
  // Looks through the whole track, and the earliest node wins a tie. Nodes must not be empty,
  // since callers use the result as an index.
  const auto distance = [&](const TrackNode& node) { return glm::distance(node.Position, position); };
  return int(std::ranges::min_element(Nodes, {}, distance) - Nodes.begin());
}

void VudivRunning::SetRunnerPlaceTags() {
  VudivRunner::RunnerDistComparer{CurrentNode, Nodes}.sort(Runners);
  // The sort leaves the nearest runner ahead at the front and the nearest behind at the back, so
  // both ends are read inwards: the first goes to tag 2 and the last to tag 5. With fewer than six
  // runners some appear on both sides.
  for (std::size_t i = 0; i < std::min(tagsEachWay, Runners.size()); ++i) {
    RunnerTags.at(vudivsTag - 1 - i)->text = escapeMarkup(Runners[i]->name());
    RunnerTags.at(playersTag + 1 + i)->text = escapeMarkup(Runners[Runners.size() - 1 - i]->name());
  }
}

void VudivRunning::StartGame() {
  _gameStartup = true;
  staminaBarObj->setActive(true);
  staminaBarIconObj->setLocalScale(Vec3(0.9f));
  AmbientAudio->play();
  // Once free of its parent, the camera moves by followWithCamera's easing alone and trails its
  // node.
  LevelCam->transform().setParent(nullptr);
}

void VudivRunning::onUpdate() {
  const float dt = time::delta();
  if (_timeSinceTagUpdate > tagInterval) {
    SetRunnerPlaceTags();
    _timeSinceTagUpdate = 0;
  }
  _timeSinceTagUpdate += dt;
  followWithCamera();

  const bool holding = !_gameFinished && (input::button("Vertical") || input::button("Submit"));
  const bool tapped = !_gameFinished && (input::buttonDown("Vertical") || gamePress());
  // Goes by the _poweredUp of the frame before, since updatePowerUp runs later, within run.
  updateLeap(tapped);
  UpdateRunners();
  UpdateVudiv();
  // Before the start and after the finish is scored the player only falls, while the pack, Vudiv
  // and the camera are still updated above.
  if (!_gameStartup || _gameExiting) return PlayerController->move(falling * dt);

  _levelWarmUpTime += dt;
  if (!_gameStarted) return countDown();
  if (_gameFinished) {
    staminaBarObj->setActive(false);
    // The clock was reset at the finish, so this waits out the banner. endRace then sets
    // _gameExiting, which keeps later frames from coming here and scoring the race again.
    if (_levelWarmUpTime > BannerTime) endRace();
  } else {
    _runnerTime += dt;
    if (_levelWarmUpTime > WarmUpTime + CountDownTime + BannerTime) BannerText->setActive(false);
  }
  run(holding, tapped);
}

void VudivRunning::followWithCamera() {
  Transform& view = LevelCam->transform();
  // At 60 frames a second this closes about a thirtieth of the gap each frame.
  const float share = 2 * time::delta();
  view.setRotation(slerp(view.rotation(), LevelCamNode->rotation(), share));
  view.setPosition(lerp(view.position(), LevelCamNode->position(), share));
}

void VudivRunning::updateLeap(bool tapped) {
  _timeSinceLeap += time::delta();
  if (tapped && _poweredUp && _timeSinceLeap > leapTime) {
    _timeSinceLeap = 0;
    _powerUpLeapIntensity = 1;
  } else {
    // Fades from 1 to 0 over 0.2 seconds, so 0.05 seconds after a leap it is at 0.75. A tap that
    // comes too soon lands here as well and does not restart it.
    _powerUpLeapIntensity = std::max(_powerUpLeapIntensity - time::delta() / leapTime, 0.0f);
  }
}

void VudivRunning::countDown() {
  const float elapsed = _levelWarmUpTime - WarmUpTime;
  if (elapsed <= 0) return;
  // Once this is set, onUpdate stops calling countDown and the race clock begins to run.
  _gameStarted = elapsed > CountDownTime;
  // Eases the avatar towards its place during the count, and the last step puts it there exactly.
  Avatar->setLocalPosition(lerp(Avatar->localPosition(), Vec3(0), _gameStarted ? 1 : 5 * time::delta()));

  // With a CountDownTime of 4, READY! shows for the first 2 seconds, SET! for the next 2, and then
  // the start is called.
  const char* words = _gameStarted ? "RUN THAT DAD!" : elapsed > CountDownTime / 2 ? "SET!" : "READY!";
  // The words on show tell whether this stage has been announced. Without this test the beep would
  // start again every frame.
  if (BannerText->activeSelf() && BannerText->get<MatchText>()->sourceText->text == words) return;
  showBanner(words);
  BeepAudio->play();
  if (_gameStarted) CatchPhrase->play();
}

void VudivRunning::showBanner(const std::string& words) {
  BannerText->setActive(true);
  BannerText->get<MatchText>()->setText(words);
}

void VudivRunning::run(bool holding, bool tapped) {
  Transform& player = PlayerController->transform();
  // Taken before reachNode moves CurrentNode on, so in the frame of arrival he still heads for the
  // node just reached and turns to the following one in the next.
  const Vec3 toNext = nodeAfter(CurrentNode).Position - player.position();
  if (glm::length(toNext) < PivotSize) reachNode();
  updatePowerUp();

  // He turns fastest at full effort, and with a foot on the ground.
  const float bob = 0.5f * std::sin(2 * pi * _headBobTime) + 0.5f;
  const float align = (_poweredUp ? 1.1f : 1) * alignment(player, toNext);
  // The bob is taken off the turning rate, so the same effort turns him less at the top of the
  // swing than at the bottom.
  const float turn = time::delta() * (align * TurnSpeed * (PlayerEffort + 1) - bob);
  player.setRotation(lerp(player.rotation(), lookRotation(toNext), turn));

  if (tapped) {
    AudioSource& sound = _poweredUp ? *DingAudio : *ClickAudio;
    sound.playOneShot(sound.clip);
  }
  updateEffort(holding, align);
  staminaBarIconObj->setLocalScale(
      holding ? Vec3(1) : lerp(staminaBarIconObj->localScale(), Vec3(0.8f), 8 * time::delta()));
  movePlayer(normalized(toNext), align, bob);
  showPower();
  showPulse(bob);
  TimeCounter->text = lapClock(_runnerTime);
}

void VudivRunning::reachNode() {
  // Passing the last index completes the lap. With 50 nodes, 49 becomes 50, goes back to 0 and the
  // race is finished.
  if (++CurrentNode < int(Nodes.size())) return;
  CurrentNode = 0;
  VictoryAudio->play();
  _gameFinished = true;
  // Starts the wait of BannerTime that onUpdate measures before it scores the race.
  _levelWarmUpTime = 0;
  showBanner("FINISHED!");
}

void VudivRunning::updatePowerUp() {
  using Anim = VudivRunnerAnim;
  _timeSincePowerUp += time::delta();
  // Zero is the moment when power comes on. With a period of 10 and a power time of 5, Vudiv calls
  // out at 9, power lasts from 10 to 15, and the timer then starts again from 0.
  const float since = _timeSincePowerUp - VudivPowerPeriod;
  const bool powered = !_gameFinished && since > 0;
  if (powered) {
    // Sets the value alone, because the call-out in the second before has already locked his
    // animation.
    VudivAnim->LockedAnimValue = 2 * (since <= vudivWavesFor ? Anim::WaveRunValue : Anim::RunValue);
    PlayerAnim->lock(since < playerWavesFor ? Anim::WaveRunValue : 2 * Anim::RunValue);
    // _poweredUp still holds the last frame's state here, so the ding sounds once as power begins.
    // It must not be updated before this test.
    if (!_poweredUp) DingAudio->playOneShot(DingAudio->clip);
    if (since > VudivPowerTime) _timeSincePowerUp = 0;
  } else if (!_gameFinished && since > -callOutTime) {
    // An animation not yet locked marks the first frame of the call-out, so one phrase is played
    // and not one a frame.
    if (!VudivAnim->LockAnim) random::pick(PowerUpAudio)->play();
    VudivAnim->lock(Anim::WaveRunValue);
  } else {
    // Covers the ordinary stretch between powers and the time after the finish, when both go back
    // to showing their real speed.
    PlayerAnim->LockAnim = VudivAnim->LockAnim = false;
  }
  _poweredUp = powered;
}

void VudivRunning::showPower() {
  const float dt = time::delta();
  float& view = LevelCam->fieldOfView;
  powerOverlay->setActive(_poweredUp);
  staminaBarIcon->sprite = _poweredUp ? staminaBarPowerIcon : staminaBarDefaultIcon;
  if (_poweredUp) {
    view = lerp(view, poweredFieldOfView, 4 * dt);
    // The sine goes through five full cycles a second.
    staminaBar->color = lerp(colors::white, barBlue, std::sin(pi * _powerFlashTime * 10));
    _powerFlashTime += dt;
    SetBar(1, *staminaBar);
  } else {
    // The bar fills as stamina is spent, so a full bar means that none is left.
    const float used = 1 - PlayerStamina;
    // Effort narrows the view a little as well: at 0.5 it heads for 55 degrees.
    view = lerp(view, restingFieldOfView - 10 * PlayerEffort, 2 * dt);
    // The colour moves off yellow only at the very end. At 0.99 used the share of red is 0, and at
    // 1 it is a half.
    staminaBar->color = lerp(staminaBar->color, lerp(barYellow, barRed, 50 * (used - 0.99f)), 4 * dt);
    SetBar(used, *staminaBar);
  }
}

void VudivRunning::showPulse(float bob) {
  // The shown pulse closes half the gap a second, so it climbs and settles well after the effort
  // has changed.
  _bpmAverage = lerp(_bpmAverage, heartRate(PlayerEffort / EffortMax, _poweredUp), 0.5f * time::delta());
  HeartIcon->setLocalScale(Vec3(1 - 0.05f * bob));
  BPMCounter->text = std::to_string(int(_bpmAverage));
}

void VudivRunning::endRace() {
  std::optional<float> best;
  // Left empty when there is no record. A stored default of 0 would be a time that no lap could
  // beat, and the first finish would miss its new best.
  if (PlayerPrefHelper::HasKey(bestTimeKey)) best = PlayerPrefHelper::GetFloat(bestTimeKey, 0);
  const int rank = raceRank(_runnerTime, best);
  // Written after the rank is worked out, or the lap would be compared with itself and never count
  // as a new best.
  if (rank == newBestRank) PlayerPrefHelper::SetFloat(bestTimeKey, _runnerTime);
  MainGameController::Instance()->GlobalSave().AddMiniGameDate("VudivRunning");
  _gameExiting = true;
  ScoreScreen->BeginScoreScreen(
      rank, [this] { FlowChart->ExecuteBlock(_exitToMenu ? ExitBlock : ExitBlockSidequest); });
  BannerText->setActive(false);
}

}  // namespace mt
