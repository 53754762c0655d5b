/*
 * Copies the source's text, size and alignment to the destination on start and at every late
 * update.
 */
#include "story/MatchText.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace mt {

REGISTER_COMPONENT(MatchText);

void MatchText::describe(Type<MatchText>& type) {
  type.field("sourceText", &MatchText::sourceText, required)
      .field("destinationText", &MatchText::destinationText, required)
      .method("setText", &MatchText::setText);
}

// The source has to change too, or the next late update would overwrite the new text.
void MatchText::setText(const std::string& text) { destinationText->text = sourceText->text = text; }

void MatchText::onLateUpdate() {
  destinationText->text = sourceText->text;
  destinationText->size = sourceText->size;
  destinationText->align = sourceText->align;
}

}  // namespace mt
