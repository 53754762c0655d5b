#pragma once

#include "engine/core/Component.h"

namespace mt {

class CanvasGroup;

// Fades a canvas group in and out.
class UIFader : public Component {
 public:
  static void describe(Type<UIFader>& type);

  void SetVisible() { show(true); }
  void SetInvisible() { show(false); }
  bool Visible() const { return visible_; }  // as the last finished fade left it

  // These take no notice of a fade that is running.
  Sequence FadeIn() { return fade(true); }
  Sequence FadeOut() { return fade(false); }
  void StartFadeIn() { start(FadeIn()); }
  void StartFadeOut() { start(FadeOut()); }
  // These wait for it, stop it, or give way to it.
  Sequence WaitForFadeIn() { return waitAndFade(true); }
  Sequence WaitForFadeOut() { return waitAndFade(false); }
  Sequence InteruptAndFadeIn() { return interruptAndFade(true); }
  Sequence InteruptAndFadeOut() { return interruptAndFade(false); }
  Sequence CheckAndFadeIn() { return checkAndFade(true); }
  Sequence CheckAndFadeOut() { return checkAndFade(false); }

  Event<> OnFadeInComplete, OnFadeOutComplete;
  float m_FadeSpeed = 1;           // alpha a second
  Ref<CanvasGroup> m_GroupToFade;  // the own one when empty
  bool m_StartVisible = false;
  bool m_StartWithFade = false;

 private:
  void onCreate() override;
  void onStart() override;
  void onDisable() override;

  void show(bool visible);
  Sequence fade(bool in);
  Sequence waitAndFade(bool in);
  Sequence interruptAndFade(bool in);
  Sequence checkAndFade(bool in);

  bool m_Fading = false;
  bool visible_ = false;
};

}  // namespace mt
