#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "playtest/Lint.h"
#include "playtest/Script.h"
#include "shell/TransitionManager.h"
#include "shell/settings/PlayerPrefResizer.h"
#include "state/Run.h"
#include "state/Utils.h"
#include "state/records/DateInfo.h"
#include "state/records/Ririrod.h"

namespace mt {
namespace {

// Built objects do not remember their lines, so the file is searched; 0 when the part is not there.
long lineIn(const std::string& source, std::string_view part) {
  const auto at = source.find(part);
  return at == source.npos ? 0 : 1 + std::count(source.begin(), source.begin() + at, '\n');
}

long lineOf(std::string_view part, const std::string& path) {
  return std::max(1L, lineIn(files::read(path), part));
}

const LintCheck fontsHaveEveryCharacter([](Lint& lint, const BuiltContent& built) {
  for (const Object* root : built.roots) {
    for (const TextBlock* label : root->getAllInChildren<TextBlock>(Search::IncludeInactive)) {
      const std::string missing = missingCharacters(label->text);
      if (missing.empty()) continue;
      lint.report(
          fmt::format("{}:{}: no font has \"{}\"", built.file, lineOf(label->text, built.path), missing));
    }
  }
});

using SizeScale = PlayerPrefResizer::SizeScale;

constexpr std::array textSizes{SizeScale::MEDIUM, SizeScale::LARGE, SizeScale::XTRA};
constexpr float settleTime = 1;  // seconds, for what slides or fades in after the cover lifts
constexpr int resizeFrames = 2;  // a resizer acts at once, a layout that hears of it by the next frame

// The nearest object that the file names; the scene's first line when it names none.
long lineOfObject(const Object& object, const std::string& path) {
  const std::string source = files::read(path);
  for (const Object* named = &object; named; named = named->parent()) {
    const std::string name = replaceAll(named->name, "(Clone)", "");
    for (const std::string& key : {"name: " + name + "\n", "name: " + name + ",", "name: " + name + "}"}) {
      if (const long line = lineIn(source, key)) return line;
    }
  }
  return 1;
}

// The visible labels that are too large for their boxes.
std::vector<const Text*> overflowing() {
  std::vector<const Text*> found;
  for (const ui::VisibleText& seen : ui::visibleTexts()) {
    const auto* text = dynamic_cast<const Text*>(seen.source.get());
    if (text && !text->fits()) found.push_back(text);
  }
  return found;
}

void measureLabels(Lint& lint, const ResourceFile& file, SizeScale scale) {
  for (const Text* text : overflowing()) {
    lint.report(fmt::format("{}:{}: {} \"{}\" does not fit its box at text size {}", file.label,
                            lineOfObject(text->object(), file.path), text->object().path(),
                            encodeUtf8(text->characters()), Codec<SizeScale>::write(scale).asText()));
  }
}

// As a player would come: past the opening, and from a date, which the score screen grades.
void arrive(Driver& driver, const std::string& scene) {
  const std::string dad = Utils::DAD_NAMES[0];
  auto& date = currentRun::date();
  date = DateInfo::make(dad, 1, dad + "Date1");
  date->SetMinMaxPoints(dad, 0, 8);
  date->AddPoints(dad, "Dad", 4);
  driver.run("scene " + scene);
  driver.wait(settleTime);
  if (scenes::active() != scene) throw Error("it leaves for {} by itself", scenes::active());
}

// A label is sized by its layout only when it runs, so each scene that a player meets is played at each
// text size.
const LintCheck labelsFit([](Lint& lint, Driver& driver) {
  const SizeScale chosen = PlayerPrefResizer::sizeScaleUniversal();
  // A long first name, as the story check gives every variable.
  currentRun::start("Bartholomew", "Lumley", Ririrod::DefaultDad());
  for (const std::string& name : resources::names("scenes")) {
    const ResourceFile& file = *resources::locate("scenes", name);
    const std::string scene = split(name, "/").back();
    if (name.starts_with("developer/") || scene == TransitionManager::blankScene) continue;
    try {
      for (const SizeScale loadedAt : textSizes) {
        PlayerPrefResizer::SetSizeScale(loadedAt);
        arrive(driver, scene);
        measureLabels(lint, file, loadedAt);
        // And as the scene is after a change in the options window.
        for (const SizeScale scale : textSizes) {
          if (scale == loadedAt) continue;
          PlayerPrefResizer::SetSizeScale(scale);
          driver.step(resizeFrames);
          measureLabels(lint, file, scale);
        }
      }
    } catch (const std::exception& error) {
      lint.report(fmt::format("{}:1: its labels could not be measured: {}", file.label, error.what()));
    }
  }
  PlayerPrefResizer::SetSizeScale(chosen);
});

const ScriptCondition overflow("overflow", [](Driver&, Words&) -> Check {
  return [] { return !overflowing().empty(); };
});

}  // namespace
}  // namespace mt
