// The components of a dad's profile page that only the scene uses.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/select/ShittyLevelSelectController.h"

namespace mt {
namespace {

// Keeps the selection on the page while it is open.
struct ProfilePageBehavior : HubFocus {
  static void describe(Type<ProfilePageBehavior>& type) {
    using Self = ProfilePageBehavior;
    type.field("ConsoleDefaultSelect", &Self::ConsoleDefaultSelect, required)
        .field("DefaultSelect", &Self::DefaultSelect, required)
        .field("MessageBtn", &Self::MessageBtn, required)
        .method("FinishedAnimating", &Self::FinishedAnimating)
        .method("OnFinalDatePromptClose", &Self::OnFinalDatePromptClose);
  }

  void SelectDefaultSelectable() override { selectForDevice(ConsoleDefaultSelect, DefaultSelect); }
  void OnFinalDatePromptClose() { selectForDevice(MessageBtn, DefaultSelect); }
  void onWindowToggled(bool) override { log::info("profile thinks there are {} modals", modalsOpen); }

  void FinishedAnimating() {
    if (modalsOpen == 0) SelectDefaultSelectable();
  }

  void onWindowsClosed() override {
    log::info("profile selecting default");
    SelectDefaultSelectable();
  }

  Ref<Selectable> ConsoleDefaultSelect, DefaultSelect, MessageBtn;
};
REGISTER_COMPONENT(ProfilePageBehavior);

// What the page's closing animation calls.
struct AnimationEvents : Component {
  static void describe(Type<AnimationEvents>& type) {
    type.field("dadThumbs", &AnimationEvents::dadThumbs, required)
        .method("DeactivateSelf", &AnimationEvents::DeactivateSelf)
        .method("SelectDefaultDadThumb", &AnimationEvents::SelectDefaultDadThumb);
  }

  void DeactivateSelf() { object().setActive(false); }
  void SelectDefaultDadThumb() { dadThumbs->SelectDefaultSelectable(); }

  Ref<ShittyLevelSelectController> dadThumbs;
};
REGISTER_COMPONENT(AnimationEvents);

// Offers every date that has been had, and the next one, which the keys start on.
struct ChapterSelect : Component {
  static void describe(Type<ChapterSelect>& type) {
    type.field("controller", &ChapterSelect::controller).field("buttons", &ChapterSelect::buttons, required);
  }

  void onEnable() override { onUpdate(); }

  void onUpdate() override {
    if (!controller) return log::error("ShittyLevelSelectController is missing!");
    if (!controller->currentDad) return;
    const std::size_t next = controller->nextDateNumber();
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->interactable = i < next;
    object().get<ModalMenu>()->ConsoleSelectable = buttons[std::min(next, buttons.size()) - 1];
  }

  Ref<ShittyLevelSelectController> controller;
  std::vector<Ref<Button>> buttons;
};
REGISTER_COMPONENT(ChapterSelect);

// Names the two labels of a chapter button; it does nothing itself.
struct ShittyLevelButton : Component {
  static void describe(Type<ShittyLevelButton>& type) {
    type.field("dadname", &ShittyLevelButton::dadname).field("dateNumber", &ShittyLevelButton::dateNumber);
  }

  Ref<Text> dadname, dateNumber;
};
REGISTER_COMPONENT(ShittyLevelButton);

}  // namespace
}  // namespace mt
