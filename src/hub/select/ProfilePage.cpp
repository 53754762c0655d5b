// The components of a dad's profile page that only the scene uses.

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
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

// Offers every date that has been had, and the next one, which the keys start on. A later one shows its lock,
// and a press on it says what opens it.
struct ChapterSelect : Component {
  static void describe(Type<ChapterSelect>& type) {
    type.field("controller", &ChapterSelect::controller)
        .field("buttons", &ChapterSelect::buttons, required)
        .field("locks", &ChapterSelect::locks)
        .field("lockNote", &ChapterSelect::lockNote)
        .method("ExplainLock", &ChapterSelect::ExplainLock);
  }

  void onEnable() override {
    if (lockNote) lockNote->text.clear();
    onUpdate();
  }

  void onUpdate() override {
    if (!controller) return log::error("ShittyLevelSelectController is missing!");
    if (!controller->currentDad) return;
    const std::size_t next = controller->nextDateNumber();
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->interactable = i < next;
    for (std::size_t i = 0; i < locks.size(); ++i) locks[i]->setActive(i >= next);
    Button* newest = buttons[std::min(next, buttons.size()) - 1];
    object().get<ModalMenu>()->ConsoleSelectable = newest;
    // Keys cannot step onto a shut date, so a step towards one is answered like a press on it. A step that
    // has just come onto the newest does not count.
    const Ref<Object> selected = ui::selected();
    if (next < buttons.size() && selected == &newest->object() && selectedBefore_ == selected &&
        input::buttonDown("Horizontal"))
      ExplainLock(int(next) + 1);
    selectedBefore_ = selected;
  }

  // `date` counts from 1. An open one has nothing to explain.
  void ExplainLock(int date) {
    if (!controller || !controller->currentDad || !lockNote) return;
    const int next = controller->nextDateNumber();
    if (date <= next) return;
    const int last = date - 1;
    lockNote->text = last == next       ? fmt::format("Locked: finish date {} first.", next)
                     : last == next + 1 ? fmt::format("Locked: finish dates {} and {} first.", next, last)
                                        : fmt::format("Locked: finish dates {} to {} first.", next, last);
    audio::play("Audio/SFX/back");
  }

  Ref<ShittyLevelSelectController> controller;
  std::vector<Ref<Button>> buttons;
  std::vector<Ref<Object>> locks;  // one for each button, shown while it is shut
  Ref<Text> lockNote;

 private:
  Ref<Object> selectedBefore_;  // as the last frame left it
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
