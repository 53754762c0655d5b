/*
 * Reveals a line by raising the text's visibleCharacters over time, with -1 standing for the whole
 * line. Write starts a line, onUpdate advances it and OnNextLineEvent completes or ends it.
 * writing_ together with -1 means that the line is waiting.
 */
#include "narrative/dialog/StoryWriter.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace mt {
namespace {

constexpr int wholeLine = -1;
constexpr std::u32string_view punctuation = U".,:;!?";

}  // namespace

REGISTER_COMPONENT(StoryWriter);

void StoryWriter::describe(Type<StoryWriter>& type) {
  type.field("targetText", &StoryWriter::targetText, required)
      .field("writingSpeed", &StoryWriter::writingSpeed)
      .field("punctuationPause", &StoryWriter::punctuationPause)
      .field("writeWholeWords", &StoryWriter::writeWholeWords)
      .property("waiting", &StoryWriter::IsWaitingForInput);
}

void StoryWriter::Write(const std::string& line) {
  targetText->text = line;
  targetText->visibleCharacters = writingSpeed > 0 ? 0 : wholeLine;
  writing_ = true;
  owed_ = 0;
}

bool StoryWriter::IsWaitingForInput() const { return writing_ && targetText->visibleCharacters == wholeLine; }

void StoryWriter::OnNextLineEvent() {
  // The old count tells the two requests apart: a partial one leaves writing_ set, and -1 clears
  // it.
  if (std::exchange(targetText->visibleCharacters, wholeLine) == wholeLine) writing_ = false;
}

void StoryWriter::onUpdate() {
  if (!writing_ || IsWaitingForInput()) return;
  const std::u32string& line = targetText->characters();
  const int length = int(line.size());
  int& shown = targetText->visibleCharacters;
  owed_ += time::delta();
  while (shown < length && (owed_ > 0 || (writeWholeWords && line[shown] != U' '))) {
    // At the last character, shown + 1 is size(), where the string yields a null character, so
    // closing punctuation adds no pause.
    const bool pauses = punctuation.find(line[shown]) != punctuation.npos && line[shown + 1] == U' ';
    // At speed 70 a character costs about 0.014 s, so a frame of 0.05 s shows four and leaves
    // owed_ near -0.007, which the next frame pays off first.
    owed_ -= 1 / writingSpeed + (pauses ? punctuationPause : 0);
    ++shown;
  }
  if (shown >= length) shown = wholeLine;
}

}  // namespace mt
