#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class Text;

// Keeps the shadow copy of a text equal to its source.
class MatchText : public Component {
 public:
  static void describe(Type<MatchText>& type);

  // Both texts change at once.
  void setText(const std::string& text);

  Ref<Text> sourceText;
  Ref<Text> destinationText;

 private:
  void onStart() override { onLateUpdate(); }
  void onLateUpdate() override;
};

}  // namespace mt
