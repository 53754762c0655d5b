/*
 * Holds shared helpers for file paths and names, reading a run file, listing resources,
 * translating text, button navigation, sound and logging. They are mostly independent of each
 * other, apart from the path and name helpers, which build on one another, and translation, which
 * reads a table from the resources.
 */
#include "state/Utils.h"

#include <filesystem>
#include <map>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Nrbf.h"
#include "engine/text/Letters.h"
#include "engine/ui/Selectable.h"
#include "narrative/StoryFlowchart.h"
#include "state/records/GameState.h"
#include "state/saving/PlayerPrefHelper.h"

namespace mt::Utils {
namespace {

// From the English text to its translation.
struct Translations {
  Translations() {
    const Value table = resources::load<TextFile>("Japanese")->parse();
    // The English keys are stored as they stand, whereas LocalizationHelper trims a text before
    // looking it up, so a key with spaces around it would never match.
    for (const auto& [english, translated] : table.asMap()) lines[english] = translated.asText();
  }
  std::map<std::string, std::string> lines;
};

RunState<Translations> japanese;

}  // namespace

// Only puts the path together; it does not create the folder.
std::string SAVE_ROOT_PATH() { return CombinePath({app::options().dataDir, "Saves"}); }

std::string CombinePath(std::initializer_list<std::string_view> directories) {
  std::filesystem::path path;
  for (const std::string_view piece : directories) path /= piece;
  return path.string();
}

std::string ScrubStringForFileSystem(std::string_view illegal) {
  constexpr std::string_view forbidden = "\"<>|:*?\\/";
  std::string scrubbed(illegal);
  std::erase_if(scrubbed, [&](char c) {
    // The cast matters where char is signed: the bytes of a letter such as "é" would otherwise be
    // negative, count as control characters and be dropped. Different names can end up equal, as
    // "a:b" and "ab" do, and a name of forbidden characters alone ends up empty.
    return static_cast<unsigned char>(c) < ' ' || forbidden.find(c) != forbidden.npos;
  });
  return scrubbed;
}

std::string ScrubStringForFileSystemAndLetters(std::string_view illegal) {
  return lettersAndDigitsOf(ScrubStringForFileSystem(illegal));
}

std::shared_ptr<GameState> Load(const std::string& _path) {
  if (!files::exists(_path)) return nullptr;
  return std::make_shared<GameState>(nrbf::deserialize<GameState>(files::read(_path)));
}

std::vector<std::string> LoadResourceNames(std::string_view path, std::string_view filetype) {
  const std::string start = toLower(path), end = toLower(filetype);
  std::vector<std::string> names;
  for (const std::string& line : split(resources::manifest(), "\n")) {
    // The length test comes first so that start and end cannot overlap and the subtraction below
    // cannot wrap. For "image/" and ".png" a line needs at least 10 characters.
    // "Image/BGs/Park.png" then gives "Image/BGs/Park", with its folder and capitals kept.
    if (line.size() < start.size() + end.size() || toLower(line.substr(0, start.size())) != start) continue;
    const size_t nameLength = line.size() - end.size();
    if (toLower(line.substr(nameLength)) == end) names.push_back(line.substr(0, nameLength));
  }
  return names;
}

std::string LocalizationHelper(std::string_view text) {
  // English comes back untouched, outer spaces included. In another language a text without a
  // translation comes back in English but trimmed.
  if (PlayerPrefHelper::GetString("language", "English") == "English") return std::string(text);
  const std::string english(trim(text));
  const auto found = japanese->lines.find(english);
  return found == japanese->lines.end() ? english : found->second;
}

void ReNavButton(Selectable& buttonA, Selectable* buttonB, std::string_view dir) {
  const std::string side = toLower(dir);
  const Direction direction = side == "up"      ? Direction::Up
                              : side == "left"  ? Direction::Left
                              : side == "right" ? Direction::Right
                                                : Direction::Down;
  // The link goes one way: B does not learn of A. A null B leaves A with no neighbour on that
  // side.
  buttonA.neighbour(direction) = buttonB;
}

Ref<StoryFlowchart> GetFlowchart() { return StoryFlowchart::current(); }

AudioSource& AddAudio(Object& owner, Asset<AudioClip> clip, bool loop, bool playOnStart, float volume) {
  AudioSource& source = owner.add<AudioSource>();
  source.clip = std::move(clip);
  source.loop = loop;
  source.playOnStart = playOnStart;
  source.volume = volume;
  if (playOnStart && source.running()) source.play();  // it has been enabled already
  return source;
}

void logEntries(const std::vector<std::pair<std::string, std::string>>& entries) {
  if (entries.empty()) return log::info("The dictionary you passed in has 0 keys");
  log::info("==============DICTIONARY======================");
  for (const auto& [key, value] : entries) log::info("Key :{} => {}", key, value);
  log::info("====================================");
}

}  // namespace mt::Utils
