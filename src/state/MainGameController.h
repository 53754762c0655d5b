#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "state/Singleton.h"

namespace mt {

// The records stay out of this header, which much of the game sees: state/Run.h has the run's parts.
class CameraView;
class DadVoiceMap;
class GameState;
struct BrackleGameState;
struct DateInfo;
struct GlobalSave;
struct PortraitChangeRecord;
struct StoryVariable;
class StoryCharacter;
class StoryFlowchart;
class StoryStage;

// Owns the run and the progress across runs, starts and files dates, and follows the story so that the run
// can be saved at any moment.
class MainGameController : public SingletonDad<MainGameController> {
 public:
  enum class SavingMode {
    MULTIPLE,  // many named saves and rotating automatic ones
    SINGLE,    // one save, its fallback and the hub save
  };
  static inline RunState<SavingMode> savingMode{SavingMode::SINGLE};
  static bool savesSingle() { return *savingMode == SavingMode::SINGLE; }

  // The global save could not be read (true) or written (false). Raised once for each failure, on the next
  // update; LoadGlobalSave or SaveGlobalSave tries again.
  static inline Event<bool> globalSaveFailed;

  static constexpr int thumbnailWidth = 177;  // pixels
  static constexpr int thumbnailHeight = 100;

  static void describe(Type<MainGameController>& type);
  MainGameController();

  // Read on first use. While the file is unreadable, play goes on with a record in memory.
  mt::GlobalSave& GlobalSave();
  // Reads the file without keeping the result; the record in use when it is unreadable.
  mt::GlobalSave CheckForGlobalSave();
  void LoadGlobalSave();
  void SaveGlobalSave();

  // Stamps the run and writes it, at once or on the next frame. False when it was refused or has failed.
  bool Save(bool autoSave, bool delay);
  // Writes the run as it stands; true once it is on disk.
  bool SaveImmediate(bool autoSave);
  // A PNG of what the main camera sees; empty without one.
  std::vector<std::uint8_t> TakeThumbnailScreenshot();

  // Takes over the newest save while no run has started. The scene stays.
  void LoadInitialSave();
  void LoadGame(std::shared_ptr<GameState> newGameState);
  // Restores the stage, if asked, and runs the story from the resume cursor.
  void LoadIntoScene();

  void StartNewGame();
  void ReplayIntro();
  void StartNewDate(const std::string& dadName, int dateNum);
  void StartEpilgoue();
  // With `loadOnly` the screen is taken to be covered already.
  void StartCultEnding(bool loadOnly);

  // Files the current date in the totals and in both histories, and clears it.
  void FinishDate();
  void FinishedDateAndScoreScreen(const DateInfo& lastDate);
  void EndGame();

  const DadVoiceMap& VoiceMap();
  // The one on which a story was last started; null once its scene is gone.
  Ref<StoryFlowchart> Flowchart() const { return _flowchart; }
  // Null when the scene has none.
  static Ref<StoryCharacter> FindCharacterByName(const std::string& characterName);
  static Ref<StoryStage> FindStage();

  // Over all runs.
  int GetDateCount(const std::string& dadName);
  void PrintDateHistory() const;

  // These three do nothing between dates.
  void DadPointsListener(const std::string& name, const std::string& pointType, int points);
  void DadPointsMinMaxListener(const std::string& name, int min, int max);
  void FacialExpressionChangedListener(const std::string& character, const std::string& expression);
  // The current date's snapshot; null between dates.
  BrackleGameState* snapshot() const;

  std::shared_ptr<GameState> currentGameState;  // never null
  // Off while a minigame is replayed from the title, which must not be saved over the story.
  bool autoSaveEverywhere = true;

  // The resume cursor: where the next story scene starts. The transition writes it.
  std::string BlockToLoad;
  int CommandIndexToLoad = 0;
  bool SetGameStateOnLoad = false;

 private:
  static constexpr const char* fileVersion = "ver1_";
  static constexpr const char* globalFilename = "global.biz";

  void onCreate() override;
  void onUpdate() override;

  void listenToStory();
  void CommandBlockListener(const std::string& blockName, int commandIndex, const std::type_info& type);
  void SetVariableListener(const StoryVariable& variable);
  void PortraitChangedListener(const PortraitChangeRecord& options);
  void CameraMovedListener(const CameraView& view);
  void MusicSetListener(const std::string& clipName);
  void SetSayDialogListener(const std::string& dialogName);
  void SetMenuDialogListener(const std::string& dialogName);
  void EndGameFlag_EndGameEvent() { EndGame(); }

  void beginDate(std::shared_ptr<DateInfo> date);
  void rewindCursor();
  Sequence SaveDelayed(bool autoSave);
  static std::string globalSaveName() { return std::string(fileVersion) + globalFilename; }

  std::shared_ptr<DadVoiceMap> _voiceMap;  // made on first use
  Ref<StoryFlowchart> _flowchart;
  std::shared_ptr<mt::GlobalSave> _globalSave;
  bool _globalSaveLoadFailure = false;
  bool _globalSaveSaveFailure = false;
  bool globalFileUnread_ = false;  // the file may hold progress that the record in memory lacks
  bool cheating = false;           // for developers: doubles the speed of time
};

}  // namespace mt
