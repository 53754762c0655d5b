#include "tilegames/drosk/patterns/PatternSettings.h"

#include "engine/Engine.h"
#include "engine/storage/Xml.h"

namespace mt {
namespace {

RunState<std::optional<PatternSettings>> loaded;

PatternSettings PatternSettingsLoad() {
  try {
    const auto file = resources::load<TextFile>("XML/patternSettings");
    return fromValue<PatternSettings>(parseXmlRecord(file->text, "PatternSettingsContainer", file->label));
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
