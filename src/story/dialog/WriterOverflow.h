#pragma once

#include "narrative/dialog/StoryWriter.h"

namespace mt {

// A writer for a box of fixed size: what does not fit comes on the next page. It shows a page at once.
class WriterOverflow : public StoryWriter {
 public:
  static void describe(Type<WriterOverflow>& type);
  void OnNextLineEvent() override;

  bool usingWritingOverflow = true;
  std::string remainingText;
};

}  // namespace mt
