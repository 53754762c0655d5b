/*
 * Holds a run's progress and carries it between the scene's story, the screen and the save.
 * SaveVarState copies whole numbers and texts out of the story into the kept maps, and SetVarState
 * or ContinueGame puts them back. Finished dates add to a total for each dad, which
 * SetPercentagePoints turns into variables for the story. The portrait's texture is built from the
 * saved bytes when it is first asked for.
 */
#include "state/records/GameState.h"

#include <algorithm>
#include <ctime>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/storage/Nrbf.h"
#include "narrative/StoryFlowchart.h"
#include "shell/TransitionManager.h"
#include "state/Utils.h"

namespace mt {
namespace {

constexpr int maxSavedSide = 4096;  // pixels
constexpr const char* timePattern = "%Y-%m-%d %H:%M:%S";

std::optional<Bitmap> decode(const GameState::Bytes& png) {
  return decodePng({reinterpret_cast<const char*>(png.data()), png.size()}, maxSavedSide);
}

// Moves alpha from first to last in each pixel. The size must match exactly to keep the walk
// inside the bytes: a side of 2048 needs 4 * 2048 * 2048 = 16777216 of them.
std::optional<Bitmap> squareFromArgb(const GameState::Bytes& bytes, int side) {
  constexpr size_t channels = 4;
  if (side <= 0 || side > maxSavedSide || bytes.size() != channels * side * side) return std::nullopt;
  Bitmap bitmap(side, side);
  const std::uint8_t* argb = bytes.data();
  for (Pixel& pixel : bitmap.pixels) {
    pixel = {argb[1], argb[2], argb[3], argb[0]};
    argb += channels;
  }
  return bitmap;
}

// The whole numbers and texts of the scene's story.
std::vector<StoryVariable*> keepableVariables() {
  // These pointers lead into the flowchart's own variables, so writing through them changes the
  // story; use them at once and don't store them. Without a flowchart the list is empty.
  std::vector<StoryVariable*> found;
  const Ref<StoryFlowchart> flowchart = Utils::GetFlowchart();
  if (!flowchart) return found;
  for (auto& [key, variable] : flowchart->variables()) {
    if (std::holds_alternative<int>(variable.value) || std::holds_alternative<std::string>(variable.value))
      found.push_back(&variable);
  }
  return found;
}

void logVariable(const StoryVariable& variable) {
  log::info("The float is: {} {}", variable.key, variable.text());
}

}  // namespace

GameState::GameState(std::string firstName, std::string lastName, Ririrod dad, Bytes thumbnail) {
  RepopulateGameState(std::move(firstName), std::move(lastName), std::move(dad), std::move(thumbnail), true,
                      true);
}

// The round trip through the save format gives the copy its own dates. The texture is not a
// described field, so the copy builds one when asked.
std::shared_ptr<GameState> GameState::clone() const {
  return std::make_shared<GameState>(nrbf::deserialize<GameState>(nrbf::serialize(*this)));
}

// A run played at 10:00 against one at 12:00 gives 1 - 0 = 1 and sorts after it; equal times give
// 0.
int GameState::CompareTo(const GameState& other) const {
  return (lastPlayed < other.lastPlayed) - (lastPlayed > other.lastPlayed);
}

void GameState::RepopulateGameState(std::string firstName, std::string lastName, Ririrod dad, Bytes thumbnail,
                                    bool resetDateHistory, bool resetBrackleVars) {
  playerName = std::move(firstName);
  playerLastName = std::move(lastName);
  lastPlayed = DateTime::now();
  ririrod = std::move(dad);
  thumbnailByteArray = std::move(thumbnail);

  if (resetBrackleVars) {
    VarKeyList.clear();
    stringBrackleVars.clear();
    intBrackleVars.clear();
    currentScene = "NewHouse";
    currentDadDate = DateInfo::make("Intro", 0, "IntroPart2");
  }
  log::info("{}", resetBrackleVars ? "Brackle variables reset (requested)" : "Brackle variables not reset");

  if (resetDateHistory) {
    // A new DateHistory brings its empty lists with it. The totals and the counted tallies must go
    // together, or addToTotals would take old points off a fresh total.
    dateHistory = {};
    TotalDatePoints.clear();
    TotalDatePointsDivided.clear();
  }
  log::info("{}",
            resetDateHistory ? "Date history reset conditionally (requested)" : "Date history was not reset");

  // Set after the reset, which would wipe them, and also without one, since the name may have
  // changed.
  stringBrackleVars["PlayerName"] = playerName + " " + playerLastName;
  stringBrackleVars["PlayerFirstName"] = playerName;
  stringBrackleVars["PlayerLastName"] = playerLastName;
  stringBrackleVars["PlayerFirstNameCaps"] = toUpper(playerName);
}

void GameState::ResetGameState(bool resetDateHistory) {
  RepopulateGameState(playerName, playerLastName, ririrod, thumbnailByteArray, resetDateHistory, true);
}

void GameState::LoadGame() const {
  if (currentScene.empty()) return log::error("The saved run names no scene");  // the swipe would never lift
  const BrackleGameState* snapshot = currentDadDate ? &currentDadDate->brackleState : nullptr;
  TransitionManager::to(currentScene, {.block = snapshot ? snapshot->currentBlockName : "",
                                       .command = snapshot ? snapshot->currentCommandIndex : 0});
}

std::shared_ptr<Texture> GameState::ririrodTexture() {
  if (!_ririrodTexture) CreateRirirodTexture();
  return _ririrodTexture;
}

void GameState::CreateRirirodTexture() {
  if (ririrodBytes.empty()) return log::error("Must first populate RirirodBytes to give a RirirodTexture");
  std::optional<Bitmap> bitmap =
      isPngRirirod ? decode(ririrodBytes) : squareFromArgb(ririrodBytes, ririrodSize);
  if (!bitmap) return log::error("The saved portrait is damaged");
  // Re-encodes the pixels so that later saves hold a PNG. It must come before the bitmap is moved
  // away and before the texture is set, because setPortrait drops the texture.
  if (!isPngRirirod) setPortrait(*bitmap);
  _ririrodTexture = std::make_shared<Texture>(std::move(*bitmap));
}

void GameState::setPortrait(const Bitmap& picture) {
  const std::string png = encodePng(picture);
  ririrodBytes.assign(png.begin(), png.end());
  isPngRirirod = true;
  _ririrodTexture = nullptr;
}

std::shared_ptr<Texture> GameState::thumbnailTexture() const {
  std::optional<Bitmap> bitmap = decode(thumbnailByteArray);
  return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

int GameState::GetSceneVisited(const std::string& scene) {
  // A scene not yet visited is stored as 1 and returns 0; a stored 3 means 2 visits.
  int& visitsPlusOne = intBrackleVars["Scene_" + scene];
  visitsPlusOne = std::max(visitsPlusOne, 1);
  return visitsPlusOne - 1;
}

void GameState::SetSceneVisited(const std::string& scene, int i) { SetBrackleVar("Scene_" + scene, i + 1); }

void GameState::addToTotals(const DateInfo& date) {
  for (const auto& [key, tally] : date.DateScores) {
    DatePoints& total = TotalDatePoints[tally->DadName];
    total.DadName = tally->DadName;
    total.Add(*tally);
    // If a total of 10 includes 4 for this date number, a replay worth 7 gives 10 + 7 - 4 = 13.
    std::shared_ptr<DatePoints>& counted = TotalDatePointsDivided[tally->DadName][date.dateNumber];
    if (counted) total.Remove(*counted);
    // The tally is shared with the date, so it must not change once counted, or a later Remove
    // would take off a different amount than was added.
    counted = tally;
    total.DebugString();
  }
}

int GameState::GetPercentagePoints(const std::string& name) const {
  const DatePoints* total = TotalDatePoints.find(name);
  // A dad without a total gets 0, while a total with an empty range gives 100.
  const int percent = total ? roundToInt(total->GetDateTotalPercent() * 100) : 0;
  log::info("Get Perentage Points: {} percent: {}", name, percent);
  return percent;
}

void GameState::SetPercentagePoints() {
  constexpr std::pair<const char*, const char*> variables[] = {
      {"RovivuTotalPoints", "Rovivu"}, {"VorovTotalPoints", "Vorov"},  {"VudivTotalPoints", "Vudiv"},
      {"ZazeveTotalPoints", "Zazeve"}, {"ZovuTotalPoints", "Zovu"},    {"RaduviTotalPoints", "Raduvi"},
      {"RuzTotalPoints", "Voz"},       {"RevoviTotalPoints", "Revovi"}};
  for (const auto& [variable, name] : variables) SetBrackleVar(variable, GetPercentagePoints(name));
}

void GameState::SaveVar(const StoryVariable& v) {
  // get_if is null for the other type, so a variable goes into one map at most. The key is checked
  // before [] creates it.
  const auto store = [&]<class T>(OrderedMap<T>& stored) {
    const T* value = std::get_if<T>(&v.value);
    if (!value) return;
    if (!stored.contains(v.key)) VarKeyList.push_back(v.key);
    stored[v.key] = *value;
  };
  store(intBrackleVars);
  store(stringBrackleVars);
}

void GameState::pushInto(StoryVariable& variable) const {
  const auto push = [&]<class T>(const OrderedMap<T>& stored) {
    const T* value = stored.find(variable.key);
    // The story keeps its own value when nothing is kept under the key or the kept value has the
    // other type.
    if (value && std::holds_alternative<T>(variable.value)) variable.value = *value;
  };
  push(intBrackleVars);
  push(stringBrackleVars);
}

void GameState::SetVarState() {
  // Comes first so that the push below carries the current percentages.
  SetPercentagePoints();
  for (StoryVariable* variable : keepableVariables()) pushInto(*variable);
}

void GameState::ContinueGame() const {
  log::info("Continue the game");
  for (StoryVariable* variable : keepableVariables()) {
    logVariable(*variable);
    pushInto(*variable);
  }
}

void GameState::SaveVarState() {
  for (const StoryVariable* variable : keepableVariables()) SaveVar(*variable);
}

void GameState::SearchForNewKeys() {
  for (const StoryVariable* variable : keepableVariables()) {
    logVariable(*variable);
    const auto storeIfNew = [&]<class T>(OrderedMap<T>& stored) {
      const T* value = std::get_if<T>(&variable->value);
      // Unlike SaveVar, this leaves kept values alone and adds nothing to VarKeyList.
      if (value && !stored.contains(variable->key)) stored[variable->key] = *value;
    };
    storeIfNew(intBrackleVars);
    storeIfNew(stringBrackleVars);
  }
}

void Codec<DateTime>::read(const Value& value, DateTime& out, const Resolver&) {
  std::tm time{};
  if (!strptime(value.asText().c_str(), timePattern, &time)) value.fail("expected YYYY-MM-DD HH:MM:SS");
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  out = DateTime::of(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                     time.tm_sec);
}

Value Codec<DateTime>::write(DateTime time) { return time.format(timePattern); }

void Codec<GameState::PointsByDate>::read(const Value& value, GameState::PointsByDate& out,
                                          const Resolver& resolver) {
  out.clear();
  for (const auto& [number, points] : value.asMap()) {
    // Each tally is built anew, so the entries read here are not shared with the dates.
    out[Value::scalar(number).asInt()] =
        std::make_shared<DatePoints>(fromValue<DatePoints>(points, resolver));
  }
}

Value Codec<GameState::PointsByDate>::write(const GameState::PointsByDate& points) {
  Value::Map entries;
  for (const auto& [number, tally] : points) entries.emplace_back(std::to_string(number), toValue(tally));
  return entries;
}

}  // namespace mt
