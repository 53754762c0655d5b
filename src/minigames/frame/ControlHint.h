#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "minigames/frame/DeviceTexts.h"

namespace mt {

class CanvasGroup;
class StoryFlowchart;
class Text;

// A line that says how to play on the device in hand. It may use the story's variables, such as {$Press}.
class ControlHint : public Component {
 public:
  static void describe(Type<ControlHint>& type);

  DeviceTexts words;
  Ref<Text> label;
  std::vector<Ref<Object>> hiddenBy;  // it gives way while any of these is active

 private:
  void onCreate() override;
  void onLateUpdate() override;

  Ref<CanvasGroup> group_;
  Ref<StoryFlowchart> flowchart_;
};

}  // namespace mt
