/*
 * Fills in texts once, at start: one gets a label cut from the application's version string, the
 * other whichever of two wordings applies.
 */
#include "shell/menus/MenuTexts.h"

#include "engine/Engine.h"
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"

namespace mt {

REGISTER_COMPONENT(VersionNumberText);
REGISTER_COMPONENT(PlatformSpecificText);
REGISTER_COMPONENT(SwitchTextHelper);

void VersionNumberText::describe(Type<VersionNumberText>& type) {
  type.field("showDate", &VersionNumberText::showDate);
}

std::string VersionNumberText::label(const std::string& version, bool showDate) {
  constexpr const char* unnumbered = "5.5.1f1";
  // This version is treated like an empty one and leaves the text blank.
  if (version.empty() || version == unnumbered) return "";
  // Without the date, "1.4 beta" becomes "v1.4". If there is no blank, find gives npos and substr
  // keeps the whole string.
  return "v" + (showDate ? version : version.substr(0, version.find(' ')));
}

void VersionNumberText::onStart() { object().get<Text>()->text = label(app::options().version, showDate); }

void PlatformSpecificText::describe(Type<PlatformSpecificText>& type) {
  type.field("textObject", &PlatformSpecificText::textObject, required)
      .field("mobileText", &PlatformSpecificText::mobileText)
      .field("androidText", &PlatformSpecificText::androidText);
}

void PlatformSpecificText::onStart() { textObject->text = androidText.empty() ? mobileText : androidText; }

}  // namespace mt
