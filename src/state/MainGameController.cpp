/*
 * Holds the current run and the global record, and moves the game between scenes. A date passes
 * through beginDate, which installs it and rewinds the cursor (BlockToLoad and
 * CommandIndexToLoad), LoadIntoScene, which executes the story from that cursor, FinishDate, which
 * files it, and FinishedDateAndScoreScreen, which asks routeAfter for the next scene. Errors from
 * the global file are caught and become flags that onUpdate raises as an event. The run is saved
 * separately, and goes into the save list only once it has been written.
 */
#include "state/MainGameController.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Analytics.h"
#include "engine/storage/Files.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/stage/StoryCharacter.h"
#include "narrative/stage/StoryStage.h"
#include "shell/TransitionManager.h"
#include "state/DateRouting.h"
#include "state/Utils.h"
#include "state/menus/RetrySaveLoad.h"
#include "state/records/GameState.h"
#include "state/records/GlobalSave.h"
#include "state/saving/LoadGameList.h"
#include "state/saving/StandaloneSaveHelper.h"
#include "story/cast/DadVoiceMap.h"
#include "story/commands/CastCommands.h"

namespace mt {

REGISTER_COMPONENT(MainGameController);

namespace {

using analytics::Milestone;

constexpr const char* startBlock = "START";

// Saving an unstarted run would overwrite the player's real one.
bool refuseToSave(const GameState& run) {
  if (run.unstarted()) log::warning("Why are we trying to save Homer...?!");
  return run.unstarted();
}

}  // namespace

void MainGameController::describe(Type<MainGameController>& type) {
  using Self = MainGameController;
  type.field("currentGameState", &Self::currentGameState)
      .field("_globalSave", &Self::_globalSave)
      .field("autoSaveEverywhere", &Self::autoSaveEverywhere)
      .field("BlockToLoad", &Self::BlockToLoad)
      .field("CommandIndexToLoad", &Self::CommandIndexToLoad)
      .field("SetGameStateOnLoad", &Self::SetGameStateOnLoad)
      .field("cheating", &Self::cheating)
      .property("GlobalSave", &Self::GlobalSave)
      .method("LoadGlobalSave", &Self::LoadGlobalSave)
      .method("SaveGlobalSave", &Self::SaveGlobalSave)
      .method("Save", &Self::Save)
      .method("SaveImmediate", &Self::SaveImmediate)
      .method("LoadInitialSave", &Self::LoadInitialSave)
      .method("StartNewGame", &Self::StartNewGame)
      .method("ReplayIntro", &Self::ReplayIntro)
      .method("StartNewDate", &Self::StartNewDate)
      .method("StartEpilgoue", &Self::StartEpilgoue)
      .method("StartCultEnding", &Self::StartCultEnding)
      .method("FinishDate", &Self::FinishDate)
      .method("EndGame", &Self::EndGame)
      .method("GetDateCount", &Self::GetDateCount);
}

// The run starts as an empty one, not null, because the methods here dereference it without a
// test.
MainGameController::MainGameController() : currentGameState(std::make_shared<GameState>()) {}

void MainGameController::onCreate() {
  if (cheating) time::setScale(2);
  listenToStory();
  keep(globalSaveFailed.subscribe([](bool load) { RetrySaveLoad::Instance()->EnableMenu(load); }));
}

void MainGameController::onUpdate() {
  if (input::keyDown("Space")) PrintDateHistory();
  // The exchange clears a flag as it is read, so one failure is raised once. If both are set, the
  // load goes first and the save failure waits for the next frame.
  if (std::exchange(_globalSaveLoadFailure, false)) {
    globalSaveFailed.raise(true);
  } else if (std::exchange(_globalSaveSaveFailure, false)) {
    globalSaveFailed.raise(false);
  }
}

GlobalSave& MainGameController::GlobalSave() {
  if (!_globalSave) LoadGlobalSave();
  // LoadGlobalSave leaves a record behind even when it fails, so this pointer is set.
  return *_globalSave;
}

GlobalSave MainGameController::CheckForGlobalSave() {
  try {
    return StandaloneSaveHelper::GetGlobalSave(globalSaveName());
  } catch (const std::exception&) {
    // Within the class this name means the method, not the type: the result is a copy of the
    // record in memory. That is also why the type is written mt::GlobalSave elsewhere.
    return GlobalSave();  // reports the failure, unless that has been done
  }
}

void MainGameController::LoadGlobalSave() {
  try {
    mt::GlobalSave read = StandaloneSaveHelper::GetGlobalSave(globalSaveName());
    if (_globalSave) {
      *_globalSave = std::move(read);  // in place: references to it are held
    } else {
      _globalSave = std::make_shared<mt::GlobalSave>(std::move(read));
    }
    globalFileUnread_ = false;
  } catch (const std::exception& error) {
    log::error("The global save could not be loaded: {}", error.what());
    // A failed load keeps the record already in memory; defaults are used only when there is none.
    if (!_globalSave) _globalSave = std::make_shared<mt::GlobalSave>();
    // Without a file, what failed was the writing of a fresh one.
    globalFileUnread_ = files::exists(StandaloneSaveHelper::SavePathForName(globalSaveName()));
    (globalFileUnread_ ? _globalSaveLoadFailure : _globalSaveSaveFailure) = true;
  }
}

void MainGameController::SaveGlobalSave() {
  // Fetched before the test below, since a first access loads the file and may set
  // globalFileUnread_.
  const mt::GlobalSave& record = GlobalSave();
  try {
    // An existing file that could not be read is moved out of the way before a new one takes its
    // name. If that move throws, the flag stays set and nothing is written, so the next save tries
    // the move again.
    if (globalFileUnread_) StandaloneSaveHelper::setAside(globalSaveName());
    globalFileUnread_ = false;
    StandaloneSaveHelper::SaveGlobalSave(globalSaveName(), record);
  } catch (const std::exception& error) {
    log::error("The global save could not be written: {}", error.what());
    _globalSaveSaveFailure = true;
  }
}

bool MainGameController::Save(bool autoSave, bool delay) {
  if (refuseToSave(*currentGameState)) return false;
  if (const auto menu = findObject("SaveMenu")) menu->send("ActivateSaveIndicator");
  // The time, the autosave mark and the picture belong to the saved run, so they are filled in
  // before it is written.
  currentGameState->lastPlayed = DateTime::now();
  currentGameState->autoSave = autoSave;
  currentGameState->thumbnailByteArray = TakeThumbnailScreenshot();
  if (!delay) return SaveImmediate(autoSave);
  // With a delay the write happens a frame later and its result is dropped; true then means only
  // that the save was scheduled.
  start(SaveDelayed(autoSave));
  return true;
}

Sequence MainGameController::SaveDelayed(bool autoSave) {
  co_await nextFrame();
  SaveImmediate(autoSave);
}

bool MainGameController::SaveImmediate(bool autoSave) {
  // Checked again, as this method is also called on its own and the run may have been replaced
  // during the delay.
  if (refuseToSave(*currentGameState)) return false;
  // The disk comes before the list, so a failed write adds no entry.
  if (!StandaloneSaveHelper::Save(*currentGameState, fileVersion, autoSave)) return false;
  // An unread list must not pass for one that holds this save alone.
  LoadGameList::ensureRead();
  // The list gets a clone, so that playing on does not change the saved entry.
  LoadGameList::AddSave(currentGameState->clone());
  return true;
}

std::vector<std::uint8_t> MainGameController::TakeThumbnailScreenshot() {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return {};
  // The camera draws into a small texture for this one picture. It must be released below, or the
  // camera would go on drawing there instead of to the screen.
  const auto target = camera->targetTexture =
      std::make_shared<RenderTexture>(thumbnailWidth, thumbnailHeight);
  Bitmap picture = target->read();
  camera->targetTexture = nullptr;
  // Full alpha keeps the thumbnail opaque wherever the rendered scene left the texture
  // transparent.
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  const std::string png = encodePng(picture);
  return {png.begin(), png.end()};
}

void MainGameController::LoadInitialSave() {
  // A run in progress is not replaced. Otherwise the front save is cloned, which keeps the list's
  // entry apart from the run being played.
  if (!currentGameState->unstarted()) return;
  LoadGameList::ensureRead();
  if (LoadGameList::SaveCount() > 0) currentGameState = LoadGameList::saveFilesList->front()->clone();
}

void MainGameController::LoadGame(std::shared_ptr<GameState> newGameState) {
  if (const auto flowchart = Flowchart()) {
    // The old story is stopped before the run is swapped, so that its commands do not carry on
    // against the new state.
    flowchart->StopAllBlocks();
  } else {
    log::info("Couldn't find flowchart");
  }
  currentGameState = std::move(newGameState);
  currentGameState->LoadGame();
}

void MainGameController::LoadIntoScene() {
  GameState& run = *currentGameState;
  // A scene entered without a date gets one derived from its own name, so the code after this can
  // rely on currentDadDate.
  if (!run.currentDadDate) run.currentDadDate = DateInfo::forScene(scenes::active());
  if (SetGameStateOnLoad) snapshot()->SetGameState();
  run.SetVarState();

  const Ref<StoryFlowchart> flowchart = Utils::GetFlowchart();
  if (!flowchart) return;
  // A save may be older than the story that it points into.
  const StoryBlock* block = flowchart->story()->findBlock(BlockToLoad);
  // A block of 12 commands accepts the indices 0 to 11. An unknown block or an index outside the
  // range sends the cursor back to the start.
  if (!block || CommandIndexToLoad < 0 || CommandIndexToLoad >= std::ssize(block->commands)) {
    log::error("{} has no command {} in a block \"{}\", and starts over", scenes::active(),
               CommandIndexToLoad, BlockToLoad);
    rewindCursor();
  }
  // Tested after the possible rewind, so a story that starts over because of a bad cursor also
  // gets fresh counts.
  if (BlockToLoad == startBlock) flowchart->resetExecutionCounts();
  if (block && SetGameStateOnLoad) restoreCutOuts(*block, CommandIndexToLoad);
  _flowchart = flowchart;
  flowchart->ExecuteBlock(BlockToLoad, CommandIndexToLoad);
}

void MainGameController::rewindCursor() {
  BlockToLoad = startBlock;
  CommandIndexToLoad = 0;
}

void MainGameController::beginDate(std::shared_ptr<DateInfo> date) {
  currentGameState->currentDadDate = std::move(date);
  // The old position belongs to the previous scene's story and would point nowhere useful in the
  // next.
  rewindCursor();
}

void MainGameController::StartNewGame() {
  log::info("START NEW GAME");
  audio::play(Utils::CombinePath({"Audio", "SFX", "intro_whoosh_05"}));
  // The new run must be in place before beginDate, which writes the date into currentGameState.
  currentGameState = std::make_shared<GameState>();
  beginDate(DateInfo::make("Intro", 1, "IntroPart1"));
  TransitionManager::to("IntroPart1", {.block = startBlock});
  analytics::report(Milestone::GameStart);
  // The tutorial is reported only when there is no such save yet.
  if (!StandaloneSaveHelper::GetRizodazSave()) analytics::report(Milestone::TutorialStart);
}

void MainGameController::ReplayIntro() {
  log::info("REPLAY INTRO");
  // Unlike StartNewGame, this resets the existing run object instead of replacing it.
  currentGameState->ResetGameState(false);
  rewindCursor();
  TransitionManager::to("NewHouse", {.block = startBlock});
}

void MainGameController::StartNewDate(const std::string& dadName, int dateNum) {
  // "Raduvi" and 2 give "RaduviDate2"; the scene has to exist under exactly that name.
  const std::string scene = fmt::format("{}Date{}", dadName, dateNum);
  beginDate(DateInfo::make(dadName, dateNum, scene));
  currentGameState->currentDadDate->AddPoints(dadName, "Nad", 0);  // so that even a silent date has a tally
  TransitionManager::to(scene, {.block = startBlock});
  analytics::report(Milestone::LevelStart, scene);
}

void MainGameController::StartEpilgoue() {
  currentGameState->SetPercentagePoints();
  beginDate(DateInfo::make("Epilogue", 1, "Epilogue"));
  TransitionManager::to("Epilogue", {.block = startBlock});
}

void MainGameController::StartCultEnding(bool loadOnly) {
  currentGameState->SetPercentagePoints();
  beginDate(DateInfo::make("Cult", 1, "CultEnding"));
  if (loadOnly) {
    TransitionManager::Instance()->LoadScene("CultEnding", startBlock, 0, true);
  } else {
    TransitionManager::to("CultEnding", {.block = startBlock});
  }
}

const DadVoiceMap& MainGameController::VoiceMap() {
  // Built on first use and kept for later calls.
  if (!_voiceMap) _voiceMap = std::make_shared<DadVoiceMap>();
  return *_voiceMap;
}

Ref<StoryCharacter> MainGameController::FindCharacterByName(const std::string& characterName) {
  return StoryCharacter::find(characterName);
}

Ref<StoryStage> MainGameController::FindStage() { return findFirst<StoryStage>(); }

void MainGameController::FinishDate() {
  log::info("FINISHD THE DATE!");
  GameState& run = *currentGameState;
  // Taking the date out of the run makes a second call find null and return, so no date is added
  // to the totals twice.
  const std::shared_ptr<DateInfo> date = std::exchange(run.currentDadDate, nullptr);
  rewindCursor();
  if (!date) return;
  if (!run.dateHistory.hasListFor(date->DadName)) {
    return log::warning("{} is no date with a dad, and is not filed", date->sceneName);
  }
  Utils::LogStringToObjDictionary(date->DateScores);
  Utils::LogStringToObjDictionary(run.TotalDatePoints);
  run.addToTotals(*date);
  Utils::LogStringToObjDictionary(run.TotalDatePoints);
  GlobalSave().AllDadDateHistory.AddUniqueDate(date);
  // The global record is written at once, whereas the run is only changed in memory here.
  SaveGlobalSave();
  run.dateHistory.EndDate(date);
  PrintDateHistory();
}

void MainGameController::FinishedDateAndScoreScreen(const DateInfo& lastDate) {
  // Built up front, for example "Raduvi3", so the report at the end does not need lastDate after a
  // new date may have begun.
  const std::string level = fmt::format("{}{}", lastDate.DadName, lastDate.dateNumber);
  currentGameState->SetPercentagePoints();
  const Route route = routeAfter(lastDate, *currentGameState);
  // This tests whether a value is present, not what it is: 0 is written too, and an unset one
  // leaves the variable as it was.
  if (route.cryingTransition)
    currentGameState->SetBrackleVar("RovivuCryingTransition", *route.cryingTransition);
  // The endings have their own starters because they begin a new date. An interlude starts at its
  // first block without one, and the hub is entered without naming a block.
  if (route.scene == "Epilogue") {
    StartEpilgoue();
  } else if (route.scene == "CultEnding") {
    StartCultEnding(false);
  } else if (route.scene == Utils::hubScene) {
    TransitionManager::to(route.scene);
  } else {
    TransitionManager::to(route.scene, {.block = startBlock});
  }
  analytics::report(Milestone::LevelComplete, level);
}

void MainGameController::EndGame() {
  mt::GlobalSave& global = GlobalSave();
  const auto recordEnding = [&](const char* variable, const char* label) {
    const std::string* key = currentGameState->stringBrackleVars.find(variable);
    // A run without the variable is skipped, and only a key that addEnding accepts is logged.
    if (key && global.addEnding(*key)) log::info("{}{}", label, *key);
  };
  recordEnding("DadEndingKey", "DAD ENDING: ");
  recordEnding("RovivuEndingKey", "ROVIVU ENDING: ");
  global.NewDadPlus = true;
  ++global.TimesFinished;
  // Appended at every finish, so the list grows by one each time, even for a dad that is already
  // in it.
  global.HallOfDads.push_back(currentGameState->ririrod);
  SaveGlobalSave();
  analytics::report(Milestone::GameOver);
}

int MainGameController::GetDateCount(const std::string& dadName) {
  // One is taken off the calculated number, so 3 comes back as 2; callers must not treat the
  // result as the plain total.
  const int count = GlobalSave().AllDadDateHistory.CalculateDatesForDad(dadName) - 1;
  log::info("Searching date counts internal for {} and found count {}", dadName, count);
  return count;
}

void MainGameController::PrintDateHistory() const {
  log::info("Date History is: {}", currentGameState->dateHistory.ToString());
}

}  // namespace mt
