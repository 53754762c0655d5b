/*
 * Shows the story's choices on a fixed set of buttons and starts the block of the one pressed.
 * Options fill the buttons in order, and targets_ records what is on offer, so its size is both
 * the option count and the index of the next free button. A press empties and hides the box first,
 * and the block follows a frame later.
 */
#include "narrative/dialog/MenuBox.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "narrative/NarrativeSeams.h"
#include "narrative/StoryFlowchart.h"

namespace mt {
namespace {

RunState<Ref<MenuBox>> activeBox;

// The block name is taken by value because the sequence outlives the call that starts it.
Sequence startNextFrame(StoryFlowchart* flowchart, std::string block) {
  co_await nextFrame();
  flowchart->ExecuteBlock(block);
}

}  // namespace

REGISTER_COMPONENT(MenuBox);

void MenuBox::describe(Type<MenuBox>& type) {
  type.field("DefaultSelectable", &MenuBox::DefaultSelectable)
      .field("ConsoleSelectable", &MenuBox::ConsoleSelectable)
      .property("options", &MenuBox::DisplayedOptionsCount);
}

Ref<MenuBox> MenuBox::active() {
  // Searches only while no box is recorded, and then keeps what it finds.
  if (!*activeBox) *activeBox = findFirst<MenuBox>(Search::IncludeInactive);
  return *activeBox;
}

// A box that shows options has been asked for by the menu command, so there is no need to search.
bool MenuBox::offersChoice() { return *activeBox && (*activeBox)->DisplayedOptionsCount() > 0; }
void MenuBox::makeActive() { *activeBox = this; }

void MenuBox::onCreate() {
  for (Button* button : object().getAllInChildren<Button>(Search::IncludeInactive))
    buttons_.emplace_back(button);
  background_ = object().getInChildren<Image>(Search::IncludeInactive);
  // Needs the buttons and background collected above; it hides those that the scene shows.
  Clear();
}

void MenuBox::AddOption(const std::string& text, StoryFlowchart& flowchart, const std::string& targetBlock) {
  if (targets_.size() == buttons_.size())
    throw Error("the choice box has room for {} options", buttons_.size());
  background_->setEnabled(true);
  // With two options on offer, targets_.size() is 2 and the third button is taken. The push must
  // therefore come after this line.
  Button& button = *buttons_[targets_.size()];
  targets_.push_back(targetBlock);
  button.object().setActive(true);
  button.object().getInChildren<Text>()->text = text;
  button.onClick.add(flowchart, [this, &flowchart, targetBlock] { choose(flowchart, targetBlock); });
}

void MenuBox::choose(StoryFlowchart& flowchart, const std::string& targetBlock) {
  ui::select(nullptr);
  Clear();
  object().setActive(false);
  flowchart.start(startNextFrame(&flowchart, targetBlock));
}

void MenuBox::Clear() {
  targets_.clear();
  background_->setEnabled(false);
  for (Button* button : buttons_) {
    // Buttons are used again for later choices; a listener left behind would start an old block
    // along with the new one.
    button->onClick.clearListeners();
    button->object().setActive(false);
  }
}

void MenuBox::SelectDefaultSelectable() {
  // A window that is open over the story keeps the selection.
  if (narrativeSeams.openModals() > 0 || narrativeSeams.saveMenuOpen()) return;
  // Without a ConsoleSelectable, players with keys get the default one too.
  Selectable* wanted = input::usingKeys() && ConsoleSelectable ? ConsoleSelectable : DefaultSelectable;
  if (wanted) wanted->select();
}

}  // namespace mt
