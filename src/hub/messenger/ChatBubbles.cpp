/*
 * Finds sender pictures, writes labels and scrolls a chat to its end.
 */
#include "hub/messenger/ChatBubbles.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace mt {

void DadIcon::describe(Type<DadIcon>& type) {
  type.field("name", &DadIcon::name, required).field("icon", &DadIcon::icon, required);
}

DadIcon findIcon(const std::vector<DadIcon>& icons, std::string_view lowerCaseName) {
  for (const DadIcon& entry : icons) {
    // Only the entry is converted, so a wanted name that holds a capital never matches.
    if (toLower(entry.name) == lowerCaseName) return entry;
  }
  // Callers can tell a miss by the empty name.
  return {};
}

void setLabel(Object& object, const std::string& markup) {
  object.getInChildren<Text>(Search::IncludeInactive)->text = markup;
}

Sequence ScrollEOF(Ref<ScrollView> scrollView) {
  co_await endOfFrame();
  scrollView->setPosition(0);
}

}  // namespace mt
