/*
 * Shows the wording for the device in use, with story variables filled in, and fades it in or out.
 * The text is chosen afresh at each late update, so a change of device or wording shows at once.
 */
#include "minigames/frame/ControlHint.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "narrative/StoryFlowchart.h"

namespace mt {
namespace {

constexpr float fadeTime = 0.15f;  // seconds

}  // namespace

REGISTER_COMPONENT(ControlHint);

void ControlHint::describe(Type<ControlHint>& type) {
  type.field("words", &ControlHint::words)
      .field("label", &ControlHint::label, required)
      .field("hiddenBy", &ControlHint::hiddenBy);
}

void ControlHint::onCreate() {
  group_ = object().get<CanvasGroup>();
  flowchart_ = StoryFlowchart::current();
}

void ControlHint::onLateUpdate() {
  label->text = words.forDeviceInHand();
  if (flowchart_) label->text = flowchart_->SubstituteVariables(label->text);
  const bool hidden =
      label->text.empty() || std::ranges::any_of(hiddenBy, [](const auto& other) { return other->active(); });
  // A full fade takes 0.15 seconds, and one that is reversed halfway carries on from the alpha it
  // had reached.
  group_->alpha = clamp01(group_->alpha + (hidden ? -1 : 1) * time::realDelta() / fadeTime);
}

}  // namespace mt
