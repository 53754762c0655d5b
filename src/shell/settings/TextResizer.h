#pragma once

#include "shell/settings/PlayerPrefResizer.h"

namespace mt {

// Sets the size of its Text.
class TextResizer : public SizeTable<int> {
 public:
  TextResizer() : SizeTable(45, 60, 75) {}

 private:
  void UpdateSize() override;
};

// The same for any lettering, on a canvas or in the world. The dialog scalers leave it alone.
class TextResizerQelt : public SizeTable<int> {
 public:
  TextResizerQelt() : SizeTable(45, 60, 75) {}

 private:
  void UpdateSize() override;
};

}  // namespace mt
