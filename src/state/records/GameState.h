#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/DateTime.h"
#include "state/records/DateHistory.h"
#include "state/records/Ririrod.h"

namespace mt {

struct StoryVariable;
class Texture;
struct Bitmap;

// One run of the game: the root of every run file.
class GameState {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using PointsByDate = std::map<int, std::shared_ptr<DatePoints>>;

  static std::string savedName() { return "GameState"; }
  static void describe(auto& type) {
    type.field("playerName", &GameState::playerName)
        .field("playerLastName", &GameState::playerLastName)
        .field("lastPlayed", &GameState::lastPlayed)
        .field("ririrod", &GameState::ririrod)
        .field("ririrodBytes", &GameState::ririrodBytes)
        .field("ririrodSize", &GameState::ririrodSize)
        .field("isPngRirirod", &GameState::isPngRirirod)
        .field("autoSave", &GameState::autoSave)
        .field("lastSaveFileName", &GameState::lastSaveFileName)
        .field("currentDadDate", &GameState::currentDadDate)
        .field("dateHistory", &GameState::dateHistory)
        .field("TotalDatePoints", &GameState::TotalDatePoints)
        .field("TotalDatePointsDivided", &GameState::TotalDatePointsDivided)
        .field("currentScene", &GameState::currentScene)
        .field("thumbnailByteArray", &GameState::thumbnailByteArray)
        .field("stringBrackleVars", &GameState::stringBrackleVars)
        .field("intBrackleVars", &GameState::intBrackleVars)
        .field("VarKeyList", &GameState::VarKeyList);
  }

  // An unstarted run.
  GameState() = default;
  // A run that starts at the new house.
  GameState(std::string firstName, std::string lastName, Ririrod dad, Bytes thumbnail = {});
  // A plain copy would share its dates with the original; use clone().
  GameState(GameState&&) = default;
  GameState& operator=(GameState&&) = default;
  std::shared_ptr<GameState> clone() const;

  // Nobody has been named yet. Such a run is never saved.
  bool unstarted() const { return lastPlayed == DateTime{} && playerName == unnamedPlayer; }
  // Below zero when this run sorts first, that is when it was played later.
  int CompareTo(const GameState& other) const;

  // Resetting the variables also puts the run back at the new house.
  void RepopulateGameState(std::string firstName, std::string lastName, Ririrod dad, Bytes thumbnail,
                           bool resetDateHistory, bool resetBrackleVars);
  void ResetGameState(bool resetDateHistory);
  // Swipes to the run's scene and resume point.
  void LoadGame() const;

  // The picture of the player's dad; null, with an error, when there is none or it is damaged.
  std::shared_ptr<Texture> ririrodTexture();
  void setPortrait(const Bitmap& picture);
  // The picture of the last save; null when there is none or it is damaged.
  std::shared_ptr<Texture> thumbnailTexture() const;

  void SetBrackleVar(const std::string& str, int i) { intBrackleVars[str] = i; }
  // Reading a variable stores it, as 0.
  int GetBrackleIntVar(const std::string& str) { return intBrackleVars[str]; }
  // How often the scene has been left. Stories see it, plus one, as "Scene_" and the name.
  int GetSceneVisited(const std::string& scene);
  void SetSceneVisited(const std::string& scene, int i);

  // Adds a finished date's points to the totals, in place of an earlier play of the same date.
  void addToTotals(const DateInfo& date);
  int GetPercentagePoints(const std::string& name) const;
  void SetPercentagePoints();

  // Only whole numbers and texts are kept.
  void SaveVar(const StoryVariable& v);
  // Pushes the kept values into the scene's story.
  void SetVarState();
  // The same without working out the percentages, and with the story's own values in the log.
  void ContinueGame() const;
  // Keeps every variable of the scene's story, set or not.
  void SaveVarState();
  // Keeps only those that have no kept value yet.
  void SearchForNewKeys();

  std::string playerName = unnamedPlayer;
  std::string playerLastName;
  DateTime lastPlayed;
  Ririrod ririrod = Ririrod::DefaultDad();
  Bytes ririrodBytes;  // a PNG, or the ARGB pixels of a square of ririrodSize
  int ririrodSize = 2048;
  bool isPngRirirod = false;
  bool autoSave = false;
  std::string lastSaveFileName;
  std::shared_ptr<DateInfo> currentDadDate;  // null between dates
  DateHistory dateHistory;
  OrderedMap<DatePoints> TotalDatePoints;           // by dad
  OrderedMap<PointsByDate> TotalDatePointsDivided;  // by dad and date number; the dates' own tallies
  std::string currentScene;
  Bytes thumbnailByteArray;  // a PNG
  OrderedMap<std::string> stringBrackleVars;
  std::vector<std::string> VarKeyList;  // in the order SaveVar first stored them

 private:
  static constexpr const char* unnamedPlayer = "Homer";

  void CreateRirirodTexture();
  void pushInto(StoryVariable& variable) const;

  OrderedMap<int> intBrackleVars;
  std::shared_ptr<Texture> _ririrodTexture;
};

// Scripts see a time as text, and date numbers as keys.
template <>
struct Codec<DateTime> {
  static void read(const Value& value, DateTime& out, const Resolver&);
  static Value write(DateTime time);
};

template <>
struct Codec<GameState::PointsByDate> {
  static void read(const Value& value, GameState::PointsByDate& out, const Resolver& resolver);
  static Value write(const GameState::PointsByDate& points);
};

}  // namespace mt
