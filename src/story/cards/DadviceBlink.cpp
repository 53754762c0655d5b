/*
 * Swaps one text between the prompt and a random tip whenever blinkRate real seconds have passed.
 * onCreate must run first, as it loads the tips and finds the text; onUpdate then tells whose turn
 * it is by comparing the shown text with originalText.
 */
#include "story/cards/DadviceBlink.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace mt {

REGISTER_COMPONENT(DadviceBlink);

void DadviceBlink::describe(Type<DadviceBlink>& type) {
  type.field("dadviceOnly", &DadviceBlink::dadviceOnly)
      .field("blinkRate", &DadviceBlink::blinkRate)
      .field("referenceTextSize", &DadviceBlink::referenceTextSize)
      .method("SwitchToDadvice", &DadviceBlink::SwitchToDadvice)
      .method("SetOriginalText", &DadviceBlink::SetOriginalText);
}

void DadviceBlink::onCreate() {
  dadVice = fromValue<std::vector<std::string>>(resources::load<TextFile>("tips")->parse());
  textObj = object().get<Text>();
  SetOriginalText();
  textObj->text = originalText;
  // Taken before a tip can shrink the text, so the fallback is the prompt's full size.
  fallbackReferenceTextSize = int(textObj->size);
}

void DadviceBlink::onEnable() {
  if (dadviceOnly) SwitchToDadvice();
  timeOfLastBlink = time::realNow();
}

void DadviceBlink::onUpdate() {
  if (time::realNow() - timeOfLastBlink < blinkRate) return;
  timeOfLastBlink = time::realNow();
  if (dadviceOnly || textObj->text == originalText) return SwitchToDadvice();
  textObj->text = originalText;
  textObj->size = float(fontSize());
}

void DadviceBlink::SwitchToDadvice() {
  const int dadViceIndex = random::range(0, int(dadVice.size()));
  textObj->text = fmt::format("Dad Tip #{}: {}", dadViceIndex + 1, dadVice.at(dadViceIndex));
  // Whole-number arithmetic: a prompt size of 50 gives 50 * 3 / 4 = 37.
  textObj->size = float(dadViceFontSize());
}

int DadviceBlink::fontSize() const {
  return referenceTextSize ? int(referenceTextSize->size) : fallbackReferenceTextSize;
}

}  // namespace mt
