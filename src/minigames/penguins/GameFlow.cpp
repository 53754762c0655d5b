/*
 * Runs a round in which penguins keep coming until the student has the money or the time is up.
 * onStart sets two tasks going side by side, one for the opening banner and the spawning, the
 * other for the hands. Meanwhile onUpdate watches the hits, the student and the clock, and clears
 * makingPenguins to end the spawning. endGame closes the round once, by setting gameOverCheck, and
 * hands over to the score screen and then the story.
 */
#include "minigames/penguins/GameFlow.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "minigames/penguins/PenguinController.h"
#include "minigames/penguins/StudentScript.h"
#include "minigames/penguins/ZovuD1ResultsTextUI.h"
#include "narrative/StoryFlowchart.h"
#include "story/MatchText.h"

namespace mt {
namespace {

constexpr int cleanRank = 4;
constexpr int escapeRank = 3;

// Seconds.
constexpr float openingDelay = 1;
constexpr float bannerTime = 3;
constexpr float handsDelay = 3;
constexpr float spawnInterval = 2.5f;

}  // namespace

REGISTER_COMPONENT(GameFlow);

void GameFlow::describe(Type<GameFlow>& type) {
  using Self = GameFlow;
  type.field("zovuD1ResultsTextUI", &Self::zovuD1ResultsTextUI, required)
      .field("hits", &Self::hits)
      .field("hitMax", &Self::hitMax, required)
      .field("hitCounter", &Self::hitCounter, required)
      .field("penguin", &Self::penguin, required)
      .field("penguinSpawnSpots", &Self::penguinSpawnSpots, required)
      .field("penguinDestination", &Self::penguinDestination, required)
      .field("makingPenguins", &Self::makingPenguins)
      .field("uiPenguin", &Self::uiPenguin, required)
      .field("studentScript", &Self::studentScript, required)
      .field("activateOnStart", &Self::activateOnStart)
      .field("gameActive", &Self::gameActive)
      .field("introBannerUI", &Self::introBannerUI, required)
      .field("middlebannerUI", &Self::middlebannerUI, required)
      .field("gameFlowChart", &Self::gameFlowChart, required)
      .field("arrowUI", &Self::arrowUI, required)
      .field("announcer1", &Self::announcer1, required)
      .field("announcer2", &Self::announcer2, required)
      .field("ScoreScreen", &Self::ScoreScreen, required)
      .field("forceEnd", &Self::forceEnd)
      .method("SetExitToMenu", &Self::SetExitToMenu);
}

void GameFlow::onStart() {
  start(openAndSpawn());
  start(offerHands());
  for (const Ref<Object>& part : activateOnStart) part->setActive(true);
}

// The arguments are taken by value because the sequence outlives the call that starts it and still
// needs the banner after the wait.
Sequence GameFlow::announce(Ref<Object> banner, Ref<AudioSource> announcer) {
  banner->setActive(true);
  announcer->play();
  co_await seconds(bannerTime);
  banner->setActive(false);
}

Sequence GameFlow::openAndSpawn() {
  co_await seconds(openingDelay);
  co_await announce(introBannerUI, announcer1);
  while (makingPenguins) {
    co_await seconds(spawnInterval);
    // Asked again because the round may have ended during the wait. The first penguin comes about
    // 6.5 seconds in: 1 of delay, 3 of banner and 2.5 of interval.
    if (makingPenguins) makePenguin();
  }
}

// The hands come at 3 seconds, while the opening banner is still up until about 4.
Sequence GameFlow::offerHands() {
  arrowUI->setActive(false);
  co_await seconds(handsDelay);
  arrowUI->setActive(true);
  handsAvailable = true;
}

void GameFlow::onUpdate() {
  if (gameOverCheck) return;
  // forceEnd is the number of seconds left, counted down here.
  forceEnd -= time::delta();
  // Hits can pass the goal, but the counter stops at it: 12 hits of 10 show as 10/10.
  hitCounter->setText(fmt::format("{}/{}", std::min(hits, hitMax), hitMax));
  if (hits >= hitMax) {
    moneyAvailable = true;
    studentScript->studentRise();
    // This block runs on each frame after the goal is reached, so the flag keeps the banner and
    // its announcer to one showing.
    if (!std::exchange(middleBannerCheck, true)) start(announce(middlebannerUI, announcer2));
  }
  if (studentScript->gotMoney || forceEnd <= 0) {
    makingPenguins = false;
    gameActive = false;
    // Repeats each frame with the current count until endGame sets gameOverCheck.
    zovuD1ResultsTextUI->tallyResults(totalPenguinsEscaped);
  }
}

void GameFlow::makePenguin() {
  const Object& copy = instantiate(penguin);
  copy.transform().setPosition(random::pick(penguinSpawnSpots)->position());
  // The destination is an object of the scene, so each copy is given it here.
  copy.get<PenguinController>()->endTransform = penguinDestination;
}

void GameFlow::penguinEscaped() {
  ++totalPenguinsEscaped;
  uiPenguin->setActive(true);
}

void GameFlow::endGame() {
  // A second call does nothing, so the score screen opens only once.
  if (std::exchange(gameOverCheck, true)) return;
  const char* exit = _exitToMenu ? "ENDTOMENU" : "END GAME";
  // One escaped penguin is enough to lower the rank from 4 to 3, and more do not lower it further.
  ScoreScreen->BeginScoreScreen(totalPenguinsEscaped == 0 ? cleanRank : escapeRank,
                                [story = gameFlowChart, exit] { story->ExecuteBlock(exit); });
}

}  // namespace mt
