/*
 * Eases a UI rectangle towards a target position. The callable methods need only change the
 * target, as moveOffScreen does with its x, and onUpdate does the moving.
 */
#include "shell/screen/LetterboxBehavior.h"

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"

namespace mt {
namespace {

constexpr float snapDistance = 0.1f;

}  // namespace

REGISTER_COMPONENT(LetterboxBehavior);

void LetterboxBehavior::describe(Type<LetterboxBehavior>& type) {
  type.field("SafeAreaRect", &LetterboxBehavior::SafeAreaRect, required)
      .field("speed", &LetterboxBehavior::speed)
      .method("moveOffScreen", &LetterboxBehavior::moveOffScreen)
      .method("resetPosition", &LetterboxBehavior::resetPosition);
}

void LetterboxBehavior::moveOffScreen() { targetPosition.x = -SafeAreaRect->offsetMin().x; }

void LetterboxBehavior::onUpdate() {
  UiRect& rect = UiRect::ensure(object());
  if (rect.anchoredPosition() == targetPosition) return;
  // Covers a share of what is left: at speed 5, a frame of 0.02 seconds closes a tenth of the gap.
  const Vec2 next = lerp(rect.anchoredPosition(), targetPosition, time::delta() * speed);
  // Steps that shrink like this may never arrive, so the last bit is skipped, and the equality
  // test above can then end the work.
  rect.setAnchoredPosition(glm::distance(next, targetPosition) < snapDistance ? targetPosition : next);
}

}  // namespace mt
