#include "tilegames/drosk/patterns/PatternSettings.h"

#include "engine/Engine.h"
#include "engine/storage/XmlElement.h"
#include "shell/services/StartUp.h"

namespace mt {
namespace {

constexpr std::string_view fileName = "XML/patternSettings";
constexpr std::string_view rootName = "PatternSettingsContainer";

RunState<std::optional<PatternSettings>> loaded;

PatternSettings PatternSettingsLoad() {
  try {
    const auto file = resources::load<TextFile>(fileName);
    const XmlElement root = XmlElement::parse(file->text, file->label);
    if (root.name != rootName) throw Error("{}:{}: expected <{}>", file->label, root.line, rootName);
    const auto label = std::make_shared<const std::string>(file->label);
    Value::Map fields;
    for (const XmlElement& element : root.children) {
      if (!element.text.empty())
        fields.emplace_back(element.name, Value::scalar(element.text).locate(label, element.line));
    }
    return fromValue<PatternSettings>(fields);
  } catch (const Error& error) {
    log::error("Pattern settings: {}", error.what());
    return {};
  }
}

// So that a damaged file shows when the game starts, not when a tile game is first entered. Content without
// the file, as some tests have, hears of it on first use.
const StartUpStep readAtStartUp([] {
  if (resources::find<TextFile>(fileName)) PatternSettings::get();
});

}  // namespace

void PatternSettings::describe(Type<PatternSettings>& type) {
  type.field("patternPath", &PatternSettings::patternPath)
      .field("levelTilePath", &PatternSettings::levelTilePath)
      .field("tiledSize", &PatternSettings::tiledSize)
      .field("gridX", &PatternSettings::gridX)
      .field("playerYOffset", &PatternSettings::playerYOffset);
}

const PatternSettings& PatternSettings::get() {
  if (!*loaded) *loaded = PatternSettingsLoad();
  return **loaded;
}

}  // namespace mt
