#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

class Animator;
class BuildADadController;
class Selectable;
class TextField;

// Moves between the fields of the name screen, and suggests names.
class DadNamingController : public Component {
 public:
  static void describe(Type<DadNamingController>& type);

  void FocusNameInput();
  void SelectLastTab();
  // After Return in a field: a typist goes on to `next`, a controller to the letters.
  void LeaveField(Selectable* next);
  void SuggestName();

 private:
  void onUpdate() override;
  void onLateUpdate() override;

  Ref<Animator> canvasAnimator;
  Ref<BuildADadController> badc;
  Ref<TextField> dadNameInput, dadLastNameInput;
  Ref<Object> letters;
  std::vector<std::string> firstNames, lastNames;

  // As the last frame left them: by now the field may have answered the same key.
  Ref<TextField> edited_;
  int caret_ = 0;
};

}  // namespace mt
