/*
 * Moves the focus between the two name fields with Tab and the arrow keys, and fills them with
 * random suggestions. onLateUpdate records which field is being edited and where its caret is, and
 * onUpdate in the next frame tests the keys against that record.
 */
#include "hub/creator/DadNamingController.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "hub/creator/BuildADadController.h"

namespace mt {
namespace {

void suggest(TextField& field, std::vector<std::string> names) {
  // The list is a copy, so dropping the current text leaves the caller's names whole. With Al in
  // the field and Al and Bo to pick from, the result is Bo; with Al alone, the field stays as it
  // is.
  std::erase(names, field.text());
  if (!names.empty()) field.setText(random::pick(names));
}

}  // namespace

REGISTER_COMPONENT(DadNamingController);

void DadNamingController::describe(Type<DadNamingController>& type) {
  using Self = DadNamingController;
  type.field("canvasAnimator", &Self::canvasAnimator, required)
      .field("badc", &Self::badc, required)
      .field("dadNameInput", &Self::dadNameInput, required)
      .field("dadLastNameInput", &Self::dadLastNameInput, required)
      .field("letters", &Self::letters, required)
      .field("firstNames", &Self::firstNames)
      .field("lastNames", &Self::lastNames)
      .method("FocusNameInput", &Self::FocusNameInput)
      .method("SelectLastTab", &Self::SelectLastTab)
      .method("LeaveField", &Self::LeaveField)
      .method("SuggestName", &Self::SuggestName);
}

// A controller leaves a field as it does any control. Not "Horizontal" here: A and D are letters too.
void DadNamingController::onUpdate() {
  if (!edited_ || !edited_->isSelected() || !canvasAnimator->inState(BuildADadController::nameScreen)) return;
  Ref<Selectable> next;
  // With the caret at 1 in a name of length 2, Right does not leave the field, even if the field
  // has already moved its caret to 2, because caret_ still holds 1. Tab leaves from anywhere.
  if (input::keyDown("Tab") || (input::keyDown("Right") && caret_ == edited_->length())) {
    next = edited_->right;
  } else if (input::keyDown("Left") && caret_ == 0) {
    next = edited_->left;
  }
  if (next) next->select();
}

void DadNamingController::onLateUpdate() {
  // When neither field is being edited this becomes null, which stops onUpdate at its first test.
  edited_ = dadNameInput->isEditing()       ? dadNameInput
            : dadLastNameInput->isEditing() ? dadLastNameInput
                                            : nullptr;
  if (edited_) caret_ = edited_->caret();
}

void DadNamingController::FocusNameInput() { dadNameInput->beginEditing(); }

void DadNamingController::SelectLastTab() { badc->SelectLastTab(); }

void DadNamingController::LeaveField(Selectable* next) {
  if (input::lastActiveController() == ControllerType::Joystick) {
    ui::selectFirstIn(*letters);
  } else {
    next->select();
  }
}

void DadNamingController::SuggestName() {
  suggest(*dadNameInput, firstNames);
  suggest(*dadLastNameInput, lastNames);
}

}  // namespace mt
