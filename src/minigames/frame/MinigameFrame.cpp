#include "minigames/frame/MinigameFrame.h"

#include "engine/Engine.h"
#include "minigames/frame/DeviceTexts.h"
#include "narrative/StoryFlowchart.h"
#include "state/MainGameController.h"

namespace mt {
namespace {

const std::pair<const char*, DeviceTexts> deviceVariables[] = {
    {"device", {"touch", "mouse", "keys", "pad"}},
    {"Press", {"Tap", "Click", "Press Space", "Press A"}},
    {"press", {"tap", "click", "press Space", "press A"}},
};

}  // namespace

REGISTER_COMPONENT(MinigameFrame);

void MinigameFrame::describe(Type<MinigameFrame>& type) {
  type.field("flowchart", &MinigameFrame::flowchart, required);
}

void MinigameFrame::onCreate() {
  entryBlock_ = MainGameController::Instance()->BlockToLoad;
  flowchart->story();  // its variables exist from here on
  describeDevice();
}

void MinigameFrame::describeDevice() {
  for (const auto& [key, words] : deviceVariables) flowchart->setVariable(key, words.forDeviceInHand());
}

// A game under way is not in the save, and the story's last command alone would never start it.
void MinigameFrame::onLateUpdate() {
  BrackleGameState* snapshot = MainGameController::Instance()->snapshot();
  if (snapshot && !entryBlock_.empty()) snapshot->setResumePoint(entryBlock_, 0);
}

}  // namespace mt
