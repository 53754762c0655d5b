/*
 * Builds an on-screen keyboard, with one key for each character of letters, that writes into the
 * last selected of its fields. Every frame it follows the selection and sets the labels' case with
 * inCase, the same rule that Write applies, so that a key shows what it will write.
 */
#include "hub/creator/LetterGrid.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace mt {

REGISTER_COMPONENT(LetterGrid);

void LetterGrid::describe(Type<LetterGrid>& type) {
  type.field("letters", &LetterGrid::letters, required)
      .field("keyTemplate", &LetterGrid::keyTemplate, required)
      .field("fields", &LetterGrid::fields, required)
      .method("Write", &LetterGrid::Write)
      .method("Erase", &LetterGrid::Erase)
      .method("Shift", &LetterGrid::Shift);
}

void LetterGrid::onCreate() {
  field_ = fields.at(0);
  for (const char32_t character : decodeUtf8(letters)) {
    const std::string letter = encodeUtf8({&character, 1});
    Object& key = instantiate(keyTemplate, &transform());
    key.name = "Key " + letter;
    // Counting up from 0 puts the keys in the order of letters, ahead of children already there.
    key.transform().setSiblingIndex(int(labels_.size()));
    key.get<Button>()->onClick.add(*this, [this, letter] { Write(letter); });
    labels_.push_back(key.getInChildren<Text>());
    labels_.back()->text = letter;
  }
}

void LetterGrid::onUpdate() {
  for (const Ref<TextField>& field : fields) {
    // field_ is kept when no field is selected, so moving the focus onto a key does not lose the
    // target.
    if (field->isSelected()) field_ = field;
  }
  for (const Ref<TextField>& field : fields) field->object().child("Current")->setActive(field == field_);
  for (const Ref<Text>& label : labels_) label->text = inCase(label->text);
}

std::string LetterGrid::inCase(const std::string& text) const {
  const std::string written = field_->text();
  const bool startsWord = written.empty() || contains(" -'", written.substr(written.size() - 1));
  // After "Mary-" the next letter is a capital, after "Mar" a small one; shift reverses both,
  // until Write clears it.
  return startsWord != shifted_ ? toUpper(text) : toLower(text);
}

void LetterGrid::Write(const std::string& text) {
  field_->setText(field_->text() + inCase(text));
  shifted_ = false;
}

void LetterGrid::Erase() {
  // Decoded first, so that a character of several bytes, such as é, is removed whole.
  const std::u32string written = decodeUtf8(field_->text());
  if (!written.empty()) field_->setText(encodeUtf8(written.substr(0, written.size() - 1)));
}

}  // namespace mt
