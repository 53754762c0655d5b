/*
 * Small test components for trying out parts of the game by hand. Two of them check a stage lookup
 * and an image file as soon as they start, and a third reads a separate global save into a field.
 * The load test instead exposes its steps as methods: saving, showing the loaded run and resuming
 * it.
 */
#include "shell/developer/Probes.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "engine/ui/Image.h"
#include "narrative/stage/StoryStage.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "story/cast/RirirodPortrait.h"

namespace mt {

REGISTER_COMPONENT(UnitTesting);
REGISTER_COMPONENT(LoadImageFromFile);
REGISTER_COMPONENT(LoadTestController);
REGISTER_COMPONENT(GlobalSaveTest);

// Expects a scene whose stage has a position named "Right".
void UnitTesting::onStart() { log::info("{}", MainGameController::FindStage()->findPosition("Right")->name); }

void LoadImageFromFile::onStart() {
  const std::string path = app::options().dataDir + "/tumblewicktestscreenshot.png";
  // A missing picture is only logged, and the Image keeps what it had.
  if (!files::exists(path)) return log::info("couldn't find it!!");
  object().get<Image>()->texture = std::make_shared<Texture>(readPng(path));
  log::info("bideo bames!");
}

void LoadTestController::describe(Type<LoadTestController>& type) {
  type.field("portrait", &LoadTestController::portrait, required)
      .method("SaveGameState", &LoadTestController::SaveGameState)
      .method("GameLoaded", &LoadTestController::GameLoaded)
      .method("BeginPlaying", &LoadTestController::BeginPlaying);
}

void LoadTestController::SaveGameState() { MainGameController::Instance()->Save(false, true); }

void LoadTestController::GameLoaded() {
  MainGameController& game = *MainGameController::Instance();
  const Asset<Texture> thumbnail = currentRun::thumbnail();
  // Without a thumbnail the sprite is cleared, so no picture from an earlier load lingers.
  findObject("LoadThumbTest")->get<Image>()->sprite =
      thumbnail ? std::make_shared<Sprite>(thumbnail) : nullptr;
  portrait->BuildFromDTO(currentRun::dad());
  // Without a snapshot the block name stays as it was.
  if (const BrackleGameState* snapshot = game.snapshot()) game.BlockToLoad = snapshot->currentBlockName;
}

void LoadTestController::BeginPlaying() { currentRun::resume(); }

void GlobalSaveTest::describe(Type<GlobalSaveTest>& type) {
  type.field("TestFilePath", &GlobalSaveTest::TestFilePath);
}

void GlobalSaveTest::onStart() {
  // Joining paths drops the left side when the right one is absolute, so an absolute TestFilePath
  // replaces the data folder.
  const auto path = std::filesystem::path(app::options().dataDir) / TestFilePath / "ver1_global2.biz";
  try {
    // Reading and decoding share one handler: if either throws, testGlobal stays empty and the
    // scene goes on.
    testGlobal = nrbf::deserialize<GlobalSave>(files::read(path));
  } catch (const std::exception& error) {
    log::info("There is no second global save to inspect: {}", error.what());
  }
}

}  // namespace mt
