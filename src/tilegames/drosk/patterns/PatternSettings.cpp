#include "tilegames/drosk/patterns/PatternSettings.h"

#include "engine/Engine.h"
#include "engine/storage/XmlElement.h"

namespace mt {
namespace {

constexpr std::string_view rootName = "PatternSettingsContainer";

RunState<std::optional<PatternSettings>> loaded;

PatternSettings PatternSettingsLoad() {
  try {
    const auto file = resources::load<TextFile>("XML/patternSettings");
    const XmlElement root = XmlElement::parse(file->text, file->label);
    if (root.name != rootName) throw Error("{}: expected <{}>", file->label, rootName);
    Value::Map fields;
    for (const XmlElement& element : root.children) {
      if (!element.text.empty()) fields.emplace_back(element.name, Value::scalar(element.text));
    }
    return fromValue<PatternSettings>(fields);
  } catch (const Error& error) {
    log::error("Pattern settings: {}", error.what());
    return {};
  }
}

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
