/*
 * Edits one string through typed characters, editing keys and a caret placed by pointer. The text
 * is kept as whole characters and encoded as UTF-8 for the label and the callbacks. A press or a
 * submit begins editing, onUpdate applies keys from the next frame on, and a second submit ends
 * it. The caret is an index from 0 to the length, and the erasing and inserting rely on that.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineSeams.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace mt {
namespace {

constexpr float blinkPeriod = 1;                          // seconds
constexpr Rect caretShape{-0.02f, -0.18f, 0.08f, 1.06f};  // ems from the pen

bool isPrintable(char32_t character) {
  return character >= U' ' && character != U'\x7f' && missingCharacters(encodeUtf8({&character, 1})).empty();
}

}  // namespace

REGISTER_COMPONENT(TextField);

void TextField::describe(Type<TextField>& type) {
  type.inherit<Selectable>()
      .property("text", &TextField::text, &TextField::setText)
      .property("editing", &TextField::isEditing)
      .field("label", &TextField::label, required)
      .field("placeholder", &TextField::placeholder)
      .field("limit", &TextField::limit)
      .field("readOnly", &TextField::readOnly)
      .field("onValueChanged", &TextField::onValueChanged)
      .field("onEndEdit", &TextField::onEndEdit)
      .field("onReturn", &TextField::onReturn);
}

void TextField::onCreate() {
  Selectable::onCreate();
  // Typed markup then shows as it was written.
  label->richText = false;
  showText();
}

void TextField::onDisable() {
  Selectable::onDisable();
  // Ends editing without calling onEndEdit, unlike endEditing.
  editing_ = false;
}

std::string TextField::text() const { return encodeUtf8(characters_); }

void TextField::setText(const std::string& newText) {
  // Cuts by character, not by byte, so none is split; a limit of 0 or less means no limit.
  const std::u32string cut =
      decodeUtf8(newText).substr(0, limit > 0 ? std::size_t(limit) : std::u32string::npos);
  // Compared after the cut: with a limit of 3, setting "abcd" over "abc" is no change.
  if (std::exchange(characters_, cut) == cut) return;
  moveCaret(length());
  // Before creation the text is only stored; onCreate shows it, and no listener is called.
  if (!created()) return;
  showText();
  onValueChanged(text());
}

void TextField::showText() {
  label->text = text();
  if (placeholder) placeholder->setEnabled(characters_.empty());
}

void TextField::moveCaret(int to) {
  caret_ = std::clamp(to, 0, length());
  // Restarts the blink, so the caret shows right after each move.
  caretMovedAt_ = time::realNow();
}

void TextField::beginEditing() {
  if (editing_ || readOnly || !isInteractable()) return;
  editing_ = true;
  firstEditedFrame_ = time::frameCount();
  moveCaret(length());
  select();
}

void TextField::endEditing() {
  // The flag is cleared first, so a listener that ends editing again does not get a second call.
  if (std::exchange(editing_, false)) onEndEdit(text());
}

void TextField::onUpdate() {
  Selectable::onUpdate();
  if (editing_ && !isInteractable()) endEditing();
  // The key that brought the selection here is not typed.
  if (editing_ && time::frameCount() > firstEditedFrame_ && (input::anyKey() || !input::typedText().empty()))
    applyKeys();
}

void TextField::applyKeys() {
  // Kept to tell edits from mere caret moves, which call no listener.
  const std::u32string before = characters_;
  if (input::keyRepeated("Left")) moveCaret(caret_ - 1);
  if (input::keyRepeated("Right")) moveCaret(caret_ + 1);
  if (input::keyDown("Home")) moveCaret(0);
  if (input::keyDown("End")) moveCaret(length());
  // With the caret at the end this erases nothing.
  if (input::keyRepeated("Delete")) characters_.erase(caret_, 1);
  if (input::keyRepeated("Backspace") && caret_ > 0) characters_.erase(--caret_, 1);
  for (const char32_t typed : decodeUtf8(input::typedText())) {
    if (isPrintable(typed) && (limit <= 0 || length() < limit)) characters_.insert(caret_++, 1, typed);
  }
  if (characters_ == before) return;
  moveCaret(caret_);
  showText();
  onValueChanged(text());
}

void TextField::onPointerDown(const Pointer& pointer) {
  Selectable::onPointerDown(pointer);
  beginEditing();
  const std::optional<Vec2> point = label->rect().fromScreen(pointer.position);
  // A field that is read-only or blocked has refused to begin, and ignores the press from here on.
  if (!editing_ || !point) return;
  acknowledge(engineSeams.pressSound);
  const auto distanceTo = [&](int index) {
    return std::abs(label->caretIn(label->rect().rect(), index).x - point->x);
  };
  // There is one more caret place than characters. Only the sideways distance counts, and a tie
  // keeps the earlier place.
  int nearest = 0;
  for (int index = 1; index <= length(); ++index) {
    if (distanceTo(index) < distanceTo(nearest)) nearest = index;
  }
  moveCaret(nearest);
}

// While typing, letters and the sideways arrows belong to the text.
void TextField::onMove(Direction direction) {
  const bool typing = editing_ && input::lastActiveController() == ControllerType::Keyboard;
  // Up and down still leave the field, and another controller moves freely.
  if (!typing || input::key("Up") || input::key("Down")) Selectable::onMove(direction);
}

void TextField::onSubmit() {
  // While editing, a space is a character and not a submit.
  if (!isReachable() || (editing_ && input::key("Space"))) return;
  if (!editing_) return beginEditing();
  // So onEndEdit comes before onReturn.
  endEditing();
  onReturn(text());
}

void TextField::afterChildren(const Brush& brush) const {
  Selectable::afterChildren(brush);
  // Shown for the first half of each second since the caret last moved.
  if (!editing_ || repeat(time::realNow() - caretMovedAt_, blinkPeriod) > blinkPeriod / 2) return;
  const UiRect& box = label->rect();
  const float em = label->sizeIn(box.size());
  // The caret is found in the label's coordinates, then shifted to where the label lies in this
  // control.
  const Vec2 corner = box.boundsIn(rect()).min() - box.rect().min() + label->caretIn(box.rect(), caret_) +
                      caretShape.min() * em;
  brush.list.addRect(Rect::between(corner, corner + caretShape.size() * em),
                     colors::coral.withAlpha(brush.alpha));
}

}  // namespace mt
