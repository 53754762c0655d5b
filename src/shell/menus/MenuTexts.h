#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class Text;

// Writes the game's version into its object's text.
class VersionNumberText : public Component {
 public:
  static void describe(Type<VersionNumberText>& type);
  // A version may carry a date after a blank.
  static std::string label(const std::string& version, bool showDate);

  bool showDate = true;

 private:
  void onStart() override;
};

// Words a text for the platform that this build counts as.
class PlatformSpecificText : public Component {
 public:
  static void describe(Type<PlatformSpecificText>& type);

  Ref<Text> textObject;
  std::string mobileText;
  std::string androidText;  // in its place, unless empty

 private:
  void onStart() override;
};

// Marks a text that a console would word differently; it does nothing itself.
class SwitchTextHelper : public Component {};

}  // namespace mt
