/*
 * Copies the size from the inherited currentSize() into the object's text; the second class
 * tolerates an object without a TextBlock.
 */
#include "shell/settings/TextResizer.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace mt {

REGISTER_COMPONENT(TextResizer);
REGISTER_COMPONENT(TextResizerQelt);

void TextResizer::UpdateSize() { object().get<Text>()->size = float(currentSize()); }

void TextResizerQelt::UpdateSize() {
  if (TextBlock* label = object().tryGet<TextBlock>()) label->size = float(currentSize());
}

}  // namespace mt
