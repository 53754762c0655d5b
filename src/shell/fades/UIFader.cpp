/*
 * Moves a canvas group's alpha towards 0 or 1 and raises an event on arrival. The fading methods
 * share one sequence and differ in how they treat a fade already under way, which m_Fading marks.
 */
#include "shell/fades/UIFader.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace mt {

REGISTER_COMPONENT(UIFader);

void UIFader::describe(Type<UIFader>& type) {
  type.field("m_FadeSpeed", &UIFader::m_FadeSpeed)
      .field("m_GroupToFade", &UIFader::m_GroupToFade)
      .field("m_StartVisible", &UIFader::m_StartVisible)
      .field("m_StartWithFade", &UIFader::m_StartWithFade)
      .property("Visible", &UIFader::Visible)
      .method("SetVisible", &UIFader::SetVisible)
      .method("SetInvisible", &UIFader::SetInvisible)
      .method("StartFadeIn", &UIFader::StartFadeIn)
      .method("StartFadeOut", &UIFader::StartFadeOut)
      .method("WaitForFadeIn", &UIFader::WaitForFadeIn)
      .method("WaitForFadeOut", &UIFader::WaitForFadeOut)
      .method("InteruptAndFadeIn", &UIFader::InteruptAndFadeIn)
      .method("InteruptAndFadeOut", &UIFader::InteruptAndFadeOut)
      .method("CheckAndFadeIn", &UIFader::CheckAndFadeIn)
      .method("CheckAndFadeOut", &UIFader::CheckAndFadeOut);
}

void UIFader::onCreate() {
  if (!m_GroupToFade) m_GroupToFade = object().get<CanvasGroup>();
}

void UIFader::onStart() {
  show(m_StartVisible);
  // The fade leads away from the starting state: a group that starts visible fades out.
  if (m_StartWithFade) start(fade(!m_StartVisible));
}

// A flag left set by a fade that died with its object would keep waitAndFade waiting and make
// checkAndFade give way for nothing.
void UIFader::onDisable() {
  if (!object().active()) m_Fading = false;  // the fade has ended with its object
}

void UIFader::show(bool visible) { m_GroupToFade->alpha = visible_ = visible; }

Sequence UIFader::fade(bool in) {
  m_Fading = true;
  // It starts from the present alpha, so at speed 1 a fade in from 0.25 takes about 0.75 seconds.
  // A group already at its goal raises the event without waiting a frame.
  while (in ? m_GroupToFade->alpha < 1 : m_GroupToFade->alpha > 0) {
    m_GroupToFade->alpha = clamp01(m_GroupToFade->alpha + (in ? m_FadeSpeed : -m_FadeSpeed) * time::delta());
    co_await nextFrame();
  }
  (in ? OnFadeInComplete : OnFadeOutComplete).raise();
  m_Fading = false;
  visible_ = in;
}

Sequence UIFader::waitAndFade(bool in) {
  while (m_Fading) co_await nextFrame();
  co_await start(fade(in));
}

// The fade is a sequence of its own, since the stop may end this one.
Sequence UIFader::interruptAndFade(bool in) {
  // A stopped fade cannot clear m_Fading itself; the new one sets it again and clears it when
  // finished.
  stopSequences();
  co_await start(fade(in));
}

Sequence UIFader::checkAndFade(bool in) {
  if (!m_Fading) co_await start(fade(in));
}

}  // namespace mt
