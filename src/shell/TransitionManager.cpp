#include "shell/TransitionManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Canvas.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"
#include "state/records/BrackleGameState.h"
#include "state/saving/StandaloneSaveHelper.h"

namespace mt {

REGISTER_COMPONENT(TransitionManager);

namespace {

constexpr float unloadPause = 0.1f;      // seconds on either side of freeing the old scene's assets
constexpr float logoRotateSpeed = 0.5f;  // real seconds between two turns
constexpr std::array logoZrotates = {0.0f, 9.3f, -9.0f};

// A scene of the opening.
struct IntroScene {
  std::string_view name;
  int tutorialStep;
  bool forgetsStage = true;  // its cast does not follow into the next scene
};

constexpr IntroScene introScenes[] = {
    {"IntroPart1", 101, false}, {"BuildADad", 102, false}, {"NewHouse", 103},     {"MeetRaduvi", 201, false},
    {"MeetVorov", 202},         {"MeetRuz", 203},          {"RunIntoVudiv", 204}, {"InterruptingRaduvi", 205},
    {"RovivuRejection", 301},   {"MeetRevovi", 302},       {"VudivText", 303},    {"MeetZovu", 304},
    {"MacAndCheese", 401},      {"MeetZazeve", 402},       {"Cookout", 501},      {"MissingRovivu", 502},
    {"RizodazQuiz", 503}};

const IntroScene* findIntroScene(std::string_view name) {
  const auto found = std::ranges::find(introScenes, name, &IntroScene::name);
  return found == std::end(introScenes) ? nullptr : found;
}

// A continued run never returns to the creator or the title.
bool belongsToRun(std::string_view scene) { return scene != "BuildADad" && scene != Utils::titleScene; }

void reportTutorialProgress(const std::string& scene) {
  const IntroScene* intro = findIntroScene(scene);
  if ((!intro && scene != Utils::hubScene) || StandaloneSaveHelper::GetRizodazSave()) return;
  if (intro) {
    analytics::report(analytics::Milestone::TutorialStep, scene, intro->tutorialStep);
  } else {
    analytics::report(analytics::Milestone::TutorialComplete);
  }
}

// The scene and the resume point change together, or a save would name a block of the scene before.
void recordArrival(const std::string& scene) {
  const auto game = MainGameController::Instance();
  currentRun::scene() = scene;
  if (game->snapshot()) game->snapshot()->setResumePoint(game->BlockToLoad, game->CommandIndexToLoad);
}

}  // namespace

void TransitionManager::describe(Type<TransitionManager>& type) {
  type.field("stripeAnim", &TransitionManager::stripeAnim)
      .property("previousScene", &TransitionManager::previousScene)
      .property("transitioning", &TransitionManager::transitioning)
      .property("busy", &TransitionManager::busy)
      .method("SwipeIn", &TransitionManager::SwipeIn)
      .method("LoadScene", &TransitionManager::LoadScene);
}

bool TransitionManager::IsSceneLoading() { return Instance()->busy(); }

bool TransitionManager::hidesScene() const { return busy() || (stripeAnim && !stripeAnim->inState("Away")); }

void TransitionManager::onCreate() {
  object().keepAcrossScenes();
  canvas_ = object().get<Canvas>();
  if (stripeAnim) loadingLogo = stripeAnim->object().child("LoadingProgress/logo");
  cover(false);
}

void TransitionManager::onUpdate() {
  if (!loadingLogo || !transitioning_ || time::realNow() - timeOfLastLogoRotate < logoRotateSpeed) return;
  logoRotateIndex = (logoRotateIndex + 1) % logoZrotates.size();
  loadingLogo->transform().setLocalEulerAngles({0, 0, logoZrotates[logoRotateIndex]});
  timeOfLastLogoRotate = time::realNow();
}

void TransitionManager::cover(bool covered) {
  transitioning_ = covered;
  if (canvas_) canvas_->takesPointer = covered;
  if (stripeAnim) stripeAnim->setBool("Transitioning", covered);
}

void TransitionManager::to(const std::string& scene, const SceneEntry& entry) {
  Instance()->SwipeIn(scene, true, entry.block, entry.command, entry.restoreStage);
}

void TransitionManager::coverUntilLoaded() { Instance()->SwipeIn("", false, "", 0, false); }

void TransitionManager::SwipeIn(const std::string& sceneToLoad, bool loadAfterSwipe,
                                const std::string& blockName, int comIndex, bool setGameState) {
  if (transitioning_) return;
  const auto fastForward = findObject("FastForward");
  log::info("ffButton found? {}", fastForward ? fastForward->name : "");
  if (fastForward) fastForward->send("Disable");
  cover(true);
  timeOfLastLogoRotate = time::realNow();
  if (loadAfterSwipe) LoadScene(sceneToLoad, blockName, comIndex, setGameState);
}

void TransitionManager::LoadScene(const std::string& sceneToLoad, const std::string& blockName, int comIndex,
                                  bool setGameState) {
  if (sceneToLoad.empty()) return;
  const auto game = MainGameController::Instance();
  _sceneToLoad = sceneToLoad;
  if (load_.done()) {  // otherwise this scene has been left once already
    _previousScene = scenes::active();
    currentRun::setVisits(_previousScene, currentRun::visits(_previousScene) + 1);
  }
  if (!setGameState) ClearStageMemory();
  game->BlockToLoad = blockName;
  game->CommandIndexToLoad = comIndex;
  game->SetGameStateOnLoad = setGameState;
  load_.stop();
  load_ = start(LoadAsynchronously());
}

void TransitionManager::ClearStageMemory() {
  const IntroScene* left = findIntroScene(_previousScene);
  BrackleGameState* snapshot = MainGameController::Instance()->snapshot();
  // Or a continued save would bring the last scene's cast into a minigame or a side quest.
  if ((!left || left->forgetsStage) && snapshot) snapshot->ClearStage();
}

Sequence TransitionManager::LoadAsynchronously() {
  co_await seconds(SwipeInDelay);
  // By way of an empty scene, so that two scenes' assets are never in memory together.
  const SceneLoad blank = scenes::loadAsync(blankScene);
  co_await blank;
  co_await seconds(unloadPause);
  resources::freeUnused();
  co_await seconds(unloadPause);
  co_await LoadTarget();
  LoadingComplete();
}

Sequence TransitionManager::LoadTarget() {
  // The name may come out of a save file.
  if (_sceneToLoad == blankScene || !scenes::exists(_sceneToLoad)) {
    log::error("There is no scene \"{}\" to go to", _sceneToLoad);
  } else {
    // Ahead of the new scene's start, which may run a story or save.
    const Subscription arrival = scenes::loaded.subscribe([](const std::string& scene) {
      if (belongsToRun(scene)) recordArrival(scene);
    });
    const SceneLoad target = scenes::loadAsync(_sceneToLoad);
    co_await target;
    if (!target.failed()) co_return;
  }
  _sceneToLoad = Utils::titleScene;
  MainGameController::Instance()->BlockToLoad.clear();
  const SceneLoad title = scenes::loadAsync(_sceneToLoad);
  co_await title;
}

void TransitionManager::LoadingComplete() {
  load_ = {};  // a listener may start the next change
  cover(false);
  reportTutorialProgress(_sceneToLoad);
  SceneLoadedEvent.raise();
}

}  // namespace mt
