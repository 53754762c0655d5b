#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "state/records/GlobalSave.h"

namespace mt {

class RirirodPortrait;

// Logs that the scene's stage can be found.
class UnitTesting : public Component {
  void onStart() override;
};

// Shows in its Image a test picture that lies beside the saves.
class LoadImageFromFile : public Component {
  void onStart() override;
};

// A bench for saving and loading, one step to a button.
class LoadTestController : public Component {
 public:
  static void describe(Type<LoadTestController>& type);

  void SaveGameState();
  void GameLoaded();  // shows the run in hand, and aims the resume cursor at it
  void BeginPlaying();

  Ref<RirirodPortrait> portrait;
};

// Reads a second global save, to inspect it without touching the real one.
class GlobalSaveTest : public Component {
 public:
  static void describe(Type<GlobalSaveTest>& type);

  std::string TestFilePath;  // a folder; a relative one starts at the saves
  std::optional<GlobalSave> testGlobal;

 private:
  void onStart() override;
};

}  // namespace mt
