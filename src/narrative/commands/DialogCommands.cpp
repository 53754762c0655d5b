/*
 * Speaks lines, offers choices and picks the boxes that show them. A say command waits for the
 * active SayBox to be free, opens it for the speaker and ends when the line is done. A menu
 * command fills a button of the active MenuBox and returns at once, so several in a row build up
 * one choice. The two box-setting commands change what active() returns to the commands after
 * them.
 */
#include "narrative/commands/DialogCommands.h"

#include "engine/Engine.h"
#include "narrative/NarrativeSeams.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/SayBox.h"
#include "narrative/stage/StoryCharacter.h"

namespace mt {
namespace {

// Translated first, so that a line with the player's name in it can have a translation too.
std::string shownText(const StoryFlowchart& flowchart, const std::string& text) {
  return flowchart.SubstituteVariables(narrativeSeams.translate(text));
}

}  // namespace

REGISTER_COMMAND(SetSayDialogCommand, "saybox");
REGISTER_COMMAND(SetMenuDialogCommand, "menubox");

Sequence SayCommand::perform(StoryCursor& cursor) const {
  // With showCount 2, a count of 2 still shows the line and 3 skips it. At 0 the pass is not even
  // counted.
  if (showCount > 0 && cursor.flowchart.countPass(*this) > showCount) co_return;
  const Ref<SayBox> box = SayBox::active();
  // Two blocks that speak at once take turns.
  while (box && box->busy()) co_await nextFrame();
  // The box can also vanish during the wait above. From here to say(), which marks it busy, there
  // must be no other wait, or a second block could take the box in between.
  if (!box) co_return;
  StoryCharacter* speaker = StoryCharacter::find(character);
  box->open(speaker);
  SayDialogEvent.raise(speaker, cursor.flowchart.SubstituteVariables(text));
  co_await box->say(shownText(cursor.flowchart, text));
}

void SayCommand::validate(const StoryScript& script) const { validateText(text, script, source); }

void MenuCommand::OnEnter(StoryCursor& cursor) const {
  MenuBox* box = MenuBox::active();
  // An option that is not offered leaves the box as it was, so a menu without options does not
  // open it.
  if (!box || !condition.holds(cursor.flowchart.variables())) return;
  if (hideIfVisited && cursor.flowchart.executionCount(target) > 0) return;
  box->object().setActive(true);
  SetActiveEvent.raise();
  box->AddOption(shownText(cursor.flowchart, text), cursor.flowchart, target);
  box->SelectDefaultSelectable();
}

void MenuCommand::validate(const StoryScript& script) const {
  validateText(text, script, source);
  script.block(target, source);
}

void SetSayDialogCommand::describe(Type<SetSayDialogCommand>& type) {
  type.field("dialog", &SetSayDialogCommand::dialog, required);
}

void SetSayDialogCommand::OnEnter(StoryCursor&) const {
  SayBox& box = *fromValue<Ref<SayBox>>(dialog);
  box.makeActive();
  SetEvent.raise(box.name());
}

void SetSayDialogCommand::lint() const { fromValue<SayBox*>(dialog); }

void SetMenuDialogCommand::describe(Type<SetMenuDialogCommand>& type) {
  type.field("dialog", &SetMenuDialogCommand::dialog, required);
}

void SetMenuDialogCommand::OnEnter(StoryCursor&) const {
  MenuBox& box = *fromValue<Ref<MenuBox>>(dialog);
  box.makeActive();
  SetEvent.raise(box.name());
}

void SetMenuDialogCommand::lint() const { fromValue<MenuBox*>(dialog); }

}  // namespace mt
