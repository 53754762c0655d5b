/*
 * Takes the player through the course: it lays out a hole, starts its play as a task, and after
 * the result goes on to the next hole, a story exit or the menu's score screen. onStart gathers
 * the holes and starting poses and calls Setup, which starts PlayHole unless paused; PlayHole ends
 * in EndHole, which calls Setup again. Level is the index of the hole in play and, once EndHole
 * has raised it, the number of holes finished. _paused keeps a hole laid out but unplayed while
 * the story has its turn.
 */
#include "minigames/golf/GolfGame.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "narrative/StoryFlowchart.h"
#include "shell/TransitionManager.h"
#include "state/Utils.h"
#include "story/MatchText.h"

namespace mt {
namespace {

constexpr float firstHoleExtraWarmUp = 1;  // seconds
constexpr float boneMillSpeed = 20;        // degrees a second
constexpr float mouthTravel = 0.001f;

}  // namespace

REGISTER_COMPONENT(GolfGame);

void GolfGame::describe(Type<GolfGame>& type) {
  type.field("FlowChart", &GolfGame::FlowChart)
      .field("Ball", &GolfGame::Ball, required)
      .field("Club", &GolfGame::Club, required)
      .field("GolfCamera", &GolfGame::GolfCamera, required)
      .field("Lines", &GolfGame::Lines, required)
      .field("Bonk", &GolfGame::Bonk)
      .field("WinFX", &GolfGame::WinFX)
      .field("BadFX", &GolfGame::BadFX)
      .field("BoneMill", &GolfGame::BoneMill)
      .field("BoneMill2", &GolfGame::BoneMill2)
      .field("_begin", &GolfGame::_begin)
      .field("_wooshClip", &GolfGame::_wooshClip)
      .field("_puttSmack", &GolfGame::_puttSmack)
      .field("_ballSmack", &GolfGame::_ballSmack)
      .field("_sparkleMagic", &GolfGame::_sparkleMagic)
      .field("_poof", &GolfGame::_poof)
      .field("_tickTock1", &GolfGame::_tickTock1)
      .field("_tickTock2", &GolfGame::_tickTock2)
      .field("_skulllaugh", &GolfGame::_skulllaugh)
      .field("_pit", &GolfGame::_pit)
      .field("_winAnnounce", &GolfGame::_winAnnounce)
      .field("_loseAnnounce", &GolfGame::_loseAnnounce)
      .field("BannerText", &GolfGame::BannerText, required)
      .field("HoleNumText", &GolfGame::HoleNumText, required)
      .field("HoleNameText", &GolfGame::HoleNameText)
      .field("ScoreScreen", &GolfGame::ScoreScreen, required)
      .field("Transitions", &GolfGame::Transitions)
      .field("ExitMenuScene", &GolfGame::ExitMenuScene)
      .field("ExitMenuBlock", &GolfGame::ExitMenuBlock)
      .field("Level", &GolfGame::Level)
      .field("Angles", &GolfGame::Angles)
      .field("MaxForce", &GolfGame::MaxForce)
      .field("BallMass", &GolfGame::BallMass)
      .field("PuttRotSpeed", &GolfGame::PuttRotSpeed)
      .field("PuttMinSlowSpeed", &GolfGame::PuttMinSlowSpeed)
      .field("CameraFollowDist", &GolfGame::CameraFollowDist)
      .field("CameraFollowSpeed", &GolfGame::CameraFollowSpeed)
      .field("CameraFollowDampenInTime", &GolfGame::CameraFollowDampenInTime)
      .field("WarmUpTime", &GolfGame::WarmUpTime)
      .field("OutroTime", &GolfGame::OutroTime)
      .field("PuttTime", &GolfGame::PuttTime)
      .field("RollTime", &GolfGame::RollTime)
      .property("holeInOnes", &GolfGame::holeInOnes)
      .property("aiming", &GolfGame::aiming)
      .method("Setup", static_cast<void (GolfGame::*)()>(&GolfGame::Setup))
      .method("SetupFromMenu", &GolfGame::SetupFromMenu)
      .method("EndGolf", &GolfGame::EndGolf);
}

void GolfGame::onStart() {
  _ballRigidBody = Ball->get<Rigidbody>();
  _ballRigidBody->mass = BallMass;
  _ballRigidBody->drag = _ballRigidBody->angularDrag = 0;
  // Read before Setup runs, since ResetHole puts the ball and the camera back to these poses for
  // each hole.
  _ballStart = ballPosition();
  _camStartPos = GolfCamera->position();
  _camStartRot = GolfCamera->rotation();
  _clubPower = Club->child("power")->transform();
  // The order of these children is the order of play, as Level indexes _holes. A child counts as a
  // hole if its name has "hole" anywhere in it.
  for (Object* child : findObject("playingfield")->children()) {
    if (child->name.find("hole") != std::string::npos) _holes.emplace_back(child);
  }
  Setup(0, false, firstHoleExtraWarmUp, true);
}

void GolfGame::SetupFromMenu() {
  _exitToMenu = true;
  // The menu's block may run ahead of onStart, which sets up the first hole by itself.
  if (!_holes.empty()) Setup(0, false, firstHoleExtraWarmUp);
}

void GolfGame::EndGolf() { TransitionManager::to(Utils::hubScene); }

// Level is set first because hole() and ResetHole read it. The old task is stopped before another
// starts, so that two never play the same ball. With pause set the hole waits until Setup()
// without arguments lays it out again and plays it.
void GolfGame::Setup(int level, bool pause, float extraWarmupTime, bool thisFrame) {
  Level = std::clamp(level, 0, int(_holes.size()) - 1);
  _paused = pause;
  for (Object* each : _holes) each->setActive(false);
  hole().setActive(true);
  ResetHole(extraWarmupTime);
  if (Level == skullHole) hole().child("redeye")->setActive(false);
  if (Level == 0 && _begin) _begin->play();
  _hole.stop();
  if (!_paused) _hole = start(PlayHole(thisFrame));
}

void GolfGame::onUpdate() {
  if (Level == skullHole) MoveSkullScenery();
}

// The jaw's z is set outright from a sine, between -0.001 and 0.001, so it cannot drift. The mills
// turn in place at a rate that does not depend on the frame rate.
void GolfGame::MoveSkullScenery() {
  if (const Object* mouth = hole().child("mouth")) {
    Transform& jaw = *mouth->transform().children().at(0);
    jaw.setLocalPosition({Vec2(jaw.localPosition()), mouthTravel * std::sin(time::sinceSceneLoad())});
  }
  for (Transform* mill : {BoneMill, BoneMill2}) {
    if (mill) mill->rotateAround(mill->position(), axis::forward, boneMillSpeed * time::delta());
  }
}

void GolfGame::EndHole() {
  ++Level;
  if (!_exitToMenu) {
    TakeStoryExit();
  } else if (Level == golf::holeCount) {
    ScoreScreen->BeginScoreScreen(golf::menuRank(_holeInOnes),
                                  [this] { TransitionManager::to(ExitMenuScene, {.block = ExitMenuBlock}); });
  }
  // Stored only after TakeStoryExit, which compares the new score with the old one to tell a
  // scored hole from a missed one.
  LastPoints = _holeInOnes;
  if (Level < int(_holes.size())) return Setup(Level, _paused, 0);
  // Level is now one past the last hole, where hole() would throw. The pause makes BallEnter
  // return before it asks for the hole.
  _paused = true;
  BannerText->object().setActive(false);
}

// An entry with neither scene nor block still counts as the one found, so it lets play go on and
// hides later entries that would also apply. For a real exit, _paused makes EndHole lay out the
// next hole without playing it.
void GolfGame::TakeStoryExit() {
  const TransitionSelect* found = golf::findTransition(Transitions, Level, _holeInOnes, LastPoints);
  if (!found || (found->SwipeInScene.empty() && found->FlowChartBlock.empty())) return;
  _paused = true;
  // The callback outlives this call, so it holds its own copy of the entry and not the pointer
  // into Transitions.
  ScoreScreen->BeginScoreScreen(golf::storyRank(_holeInOnes, Level, found->WinScore), [this, exit = *found] {
    if (exit.SwipeInScene.empty()) {
      FlowChart->ExecuteBlock(exit.FlowChartBlock);
    } else {
      TransitionManager::to(exit.SwipeInScene, {.block = exit.FlowChartBlock});
    }
  });
}

}  // namespace mt
