#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

// For writers: remembers the run at the last save points, to step back and forth between them. It lasts as
// long as the application, and is never written.
class SaveHistory : public Component {
 public:
  static void describe(Type<SaveHistory>& type);

  // These two do nothing at their end of the history.
  static void Rewind();
  static void FastForward();
  static void Clear();
  static std::string debugText();

  std::string startScene;

 private:
  void onCreate() override;
};

}  // namespace mt
