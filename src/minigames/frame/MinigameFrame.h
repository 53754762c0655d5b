#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class StoryFlowchart;

// Tells a minigame's story which device is in hand, and has a run saved here resume at the start. A press
// that began while the story or the swipe had the screen is theirs: the game takes its first move from a
// fresh one.
class MinigameFrame : public Component {
 public:
  static void describe(Type<MinigameFrame>& type);

  Ref<StoryFlowchart> flowchart;

 private:
  void onCreate() override;
  void onUpdate() override { describeDevice(); }
  void onLateUpdate() override;
  void describeDevice();
  bool storyHasScreen() const;

  std::string entryBlock_;
  bool storyHadScreen_ = true;
};

}  // namespace mt
