#include "story/dialog/WriterOverflow.h"

#include "engine/Engine.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace mt {

REGISTER_COMPONENT(WriterOverflow);

void WriterOverflow::describe(Type<WriterOverflow>& type) {
  type.inherit<StoryWriter>().field("usingWritingOverflow", &WriterOverflow::usingWritingOverflow);
}

void WriterOverflow::OnNextLineEvent() {
  if (!usingWritingOverflow || !IsWriting()) return StoryWriter::OnNextLineEvent();
  if (writingSpeed > 0) {
    log::warning("Warning: Writing speed was {}, WriterOverflow only supports writing speed 0 at this time",
                 std::exchange(writingSpeed, 0));
  }
  if (std::exchange(writeWholeWords, false))
    log::warning("Warning: WriterOverflow does not support writing whole words");

  // The count takes in the blank at which the last line broke, so the next page starts on a letter.
  const std::u32string& page = targetText->characters();
  remainingText =
      encodeUtf8(page.substr(std::min(page.size(), std::size_t(targetText->fittingCharacters()))));
  remainingText.empty() ? StoryWriter::OnNextLineEvent() : Write(escapeMarkup(remainingText));
}

}  // namespace mt
