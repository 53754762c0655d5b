#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

class Text;

// Makes its text take turns between a prompt and a random tip from content/text/tips.yaml.
class DadviceBlink : public Component {
 public:
  static void describe(Type<DadviceBlink>& type);

  void SwitchToDadvice();
  void SetOriginalText() { originalText = prompt; }

  bool dadviceOnly = false;
  float blinkRate = 1;          // real seconds
  Ref<Text> referenceTextSize;  // the prompt follows its size

 private:
  static constexpr const char* prompt = "TAP TO CONTINUE";

  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

  int fontSize() const;
  int dadViceFontSize() const { return fontSize() * 3 / 4; }

  Ref<Text> textObj;
  std::string originalText;
  std::vector<std::string> dadVice;
  int fallbackReferenceTextSize = 0;
  float timeOfLastBlink = 0;
};

}  // namespace mt
