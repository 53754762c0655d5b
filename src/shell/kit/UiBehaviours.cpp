// Small components for scroll views and groups. Only scenes use them, so they have no header.

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"

namespace mt {
namespace {

// Scrolls to the top each time that it is shown.
struct ResetScroll : Component {
  void onEnable() override {
    ScrollView& scroll = *object().get<ScrollView>();
    scroll.rect().layOut();
    scroll.setPosition(1);
  }
};
REGISTER_COMPONENT(ResetScroll);

struct BlinkCanvasGroupAlpha : Component {
  static void describe(Type<BlinkCanvasGroupAlpha>& type) {
    type.field("blinkRate", &BlinkCanvasGroupAlpha::blinkRate);
  }

  void onStart() override { lastBlinkTime = time::now(); }

  void onUpdate() override {
    if (time::now() - lastBlinkTime < blinkRate) return;
    lastBlinkTime = time::now();
    float& alpha = object().get<CanvasGroup>()->alpha;
    alpha = alpha > 0.5f ? 0 : 1;
  }

  float blinkRate = 1;  // seconds between changes
  float lastBlinkTime = 0;
};
REGISTER_COMPONENT(BlinkCanvasGroupAlpha);

// Lets a scroll view be pulled past its ends only while its content overflows.
struct ClampByScrollbar : Component {
  static void describe(Type<ClampByScrollbar>& type) { type.field("Unmask", &ClampByScrollbar::Unmask); }

  void onStart() override {
    scrollRect = object().get<ScrollView>();
    scrollMask = object().getInChildren<Mask>();
  }

  void onUpdate() override {
    const bool overflows = scrollRect->hiddenLength() > 0;
    if (std::exchange(scrollRect->elastic, overflows) == overflows || !Unmask || !scrollMask) return;
    scrollMask->setEnabled(overflows);
    if (auto* graphic = scrollMask->object().tryGet<Graphic>()) graphic->setEnabled(overflows);
  }

  bool Unmask = false;  // switches the mask off while everything fits
  Ref<ScrollView> scrollRect;
  Ref<Mask> scrollMask;
};
REGISTER_COMPONENT(ClampByScrollbar);

}  // namespace
}  // namespace mt
