#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace mt {

class Text;

// One line that the player types. Editing starts when it is selected, pressed or submitted, and ends on
// Return, on Cancel and when the selection leaves. What is typed is never read as markup.
class TextField : public Selectable {
 public:
  static void describe(Type<TextField>& type);
  TextField() { feedback = Feedback::Tint; }

  std::string text() const;
  void setText(const std::string& text);  // cut to the limit; calls onValueChanged when that is a change
  int caret() const { return caret_; }    // how many characters lie before it
  int length() const { return int(characters_.size()); }
  bool isEditing() const { return editing_; }
  void beginEditing();  // selects it too
  void endEditing();

  void afterChildren(const Brush& brush) const override;
  void onPointerDown(const Pointer& pointer) override;
  void onSelect() override { beginEditing(); }
  void onDeselect() override { endEditing(); }
  void onMove(Direction direction) override;
  void onSubmit() override;
  void onCancel() override { endEditing(); }

  Ref<Text> label;
  Ref<Text> placeholder;  // shown while it is empty
  int limit = 0;          // characters; 0 is none
  bool readOnly = false;
  Callback onValueChanged;  // these three get the text
  Callback onEndEdit;
  Callback onReturn;

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  void applyKeys();
  void moveCaret(int to);
  void showText();

  std::u32string characters_;
  int caret_ = 0;
  bool editing_ = false;
  long firstEditedFrame_ = 0;
  float caretMovedAt_ = 0;  // real time
};

}  // namespace mt
