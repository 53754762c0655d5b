/*
 * Fits the dialog boxes to their contents, a step each frame. The say box measures its text and
 * the menu box its layout group; each makes a target height of that, and easeTo closes the gap.
 * They share justEnabled, set on enabling, which lets one height be taken at once and is cleared
 * by that or by the first eased step. SayDialogPositioner works apart from them: it watches its
 * own box's height and shifts the box to match.
 */
#include "story/dialog/DialogScalers.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shell/settings/TextResizer.h"

namespace mt {
namespace {

constexpr float noticeable = 0.01f;  // units of height

}  // namespace

REGISTER_COMPONENT(SayDialogScaler);
REGISTER_COMPONENT(MenuDialogScaler);
REGISTER_COMPONENT(SayDialogPositioner);

void DialogScaler::describe(Type<DialogScaler>& type) {
  type.field("resizeSpeed", &DialogScaler::resizeSpeed)
      .field("padding", &DialogScaler::padding)
      .method("setHeight", &DialogScaler::setHeight)
      .method("setInitialHeight", &DialogScaler::setInitialHeight);
}

void DialogScaler::onCreate() {
  rectTransform = object().get<UiRect>();
  for (TextResizer* resizer : object().getAllInChildren<TextResizer>(Search::IncludeInactive)) {
    // The resizer with the largest sizeXtra wins; on a tie, the first one found stays.
    if (!textScaler || resizer->sizeXtra > textScaler->sizeXtra) textScaler = resizer;
  }
}

void DialogScaler::setHeight(float height) { rectTransform->setHeight(height); }

void DialogScaler::setInitialHeight(float height) {
  // The flag is cleared as it is read, so a second call before the next enabling does nothing.
  if (std::exchange(justEnabled, false)) setHeight(height);
}

float DialogScaler::sizeMultiplier(float strength) const {
  if (!textScaler) return 1;
  // Only a quarter of the growth over medium is added, times strength. At strength 1, a size of 60
  // against a medium of 40 gives 0.5 * 0.25 + 1 = 1.125; at medium it is exactly 1.
  return strength * (float(textScaler->currentSize()) / float(textScaler->sizeMedium) - 1) * 0.25f + 1;
}

void DialogScaler::easeTo(float target) {
  const float eased = lerp(rectTransform->height(), target, resizeSpeed);
  // Easing alone would only creep up on the target, so the last unit is jumped. At a speed of 0.8,
  // from 100 to 200, the heights are 180, 196 and then 200, as 199.2 is within 1.
  setHeight(std::abs(eased - target) < 1 ? target : eased);
  justEnabled = false;
}

void SayDialogScaler::describe(Type<SayDialogScaler>& type) {
  type.inherit<DialogScaler>()
      .field("dialogText", &SayDialogScaler::dialogText, required)
      .field("dialogBackground", &SayDialogScaler::dialogBackground, required)
      .field("minStartingHeight", &SayDialogScaler::minStartingHeight)
      .method("sendHeight", &SayDialogScaler::sendHeight);
}

void SayDialogScaler::onCreate() {
  DialogScaler::onCreate();
  // Replaces the base class's choice: the say box follows the resizer on its own text, whatever
  // others lie below it.
  textScaler = dialogText->object().get<TextResizer>();
  startingHeight = rectTransform->height();
  backgroundLowerY = dialogBackground->offsetMin().y;
}

void SayDialogScaler::sendHeight(Object* target) {
  // Sent by name, so this string must match the method registered in DialogScaler::describe.
  target->broadcast("setInitialHeight", rectTransform->height());
}

float SayDialogScaler::targetHeight() const {
  // Blank text asks for the present height, so that the box does not collapse while it has nothing
  // to say.
  const float wanted = trim(dialogText->text).empty()
                           ? rectTransform->height()
                           : dialogText->preferredHeight() * sizeMultiplier(1) + padding;
  return minStartingHeight ? std::max(startingHeight, wanted) : wanted;
}

void SayDialogScaler::onLateUpdate() {
  const float target = targetHeight();
  // Once the box outgrows its starting height, the background reaches lower by a tenth of the
  // text's height: 40 units for a text of 400. It is measured from the edge stored at creation, so
  // the drops do not add up from frame to frame.
  const float drop = target > startingHeight ? dialogText->preferredHeight() / 10 : 0;
  dialogBackground->setOffsetMin({dialogBackground->offsetMin().x, backgroundLowerY - drop});
  if (std::abs(rectTransform->height() - target) <= noticeable) return;
  justEnabled ? setInitialHeight(target) : easeTo(target);
}

void MenuDialogScaler::describe(Type<MenuDialogScaler>& type) {
  type.inherit<DialogScaler>()
      .field("layoutGroup", &MenuDialogScaler::layoutGroup, required)
      .field("multScaler", &MenuDialogScaler::multScaler);
}

float MenuDialogScaler::targetHeight() const {
  return layoutGroup->preferredHeight() * sizeMultiplier(multScaler) + padding;
}

void MenuDialogScaler::onUpdate() {
  const float target = targetHeight();
  if (std::abs(rectTransform->height() - target) <= noticeable) return;
  log::info("setting menu dialog height in update");
  easeTo(target);
}

void SayDialogPositioner::onCreate() {
  rectTransform = object().get<UiRect>();
  startingPos = rectTransform->anchoredPosition();
  lastHeight = rectTransform->height();
  lowestY = startingPos.y - lastHeight / 2;
}

void SayDialogPositioner::onLateUpdate() {
  if (std::abs(rectTransform->height() - lastHeight) <= noticeable) return;
  lastHeight = rectTransform->height();
  // Half the height is added to the fixed bottom edge. Starting at y 100 and height 200, that edge
  // is 0, so a height of 300 moves the box to 150. A height of 100 would give 50, but the box does
  // not go below its starting 100.
  rectTransform->setAnchoredPosition({startingPos.x, std::max(startingPos.y, lowestY + lastHeight / 2)});
}

}  // namespace mt
