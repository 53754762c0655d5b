#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class StoryFlowchart;

// Tells a minigame's story which device is in hand, and has a run saved here resume at the start.
class MinigameFrame : public Component {
 public:
  static void describe(Type<MinigameFrame>& type);

  Ref<StoryFlowchart> flowchart;

 private:
  void onCreate() override;
  void onUpdate() override { describeDevice(); }
  void onLateUpdate() override;
  void describeDevice();

  std::string entryBlock_;
};

}  // namespace mt
