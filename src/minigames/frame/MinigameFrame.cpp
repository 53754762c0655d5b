#include "minigames/frame/MinigameFrame.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "minigames/frame/DeviceTexts.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/SayBox.h"
#include "shell/TransitionManager.h"
#include "state/MainGameController.h"
#include "state/menus/SaveMenuController.h"
#include "state/records/BrackleGameState.h"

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

// While one of the story's dialogs, the swipe or the pause menu is up. The hint gives way to the same
// dialogs.
bool MinigameFrame::storyHasScreen() const {
  const Ref<SayBox> say = SayBox::active();
  const Ref<MenuBox> menu = MenuBox::active();
  return (say && say->object().active()) || (menu && menu->object().active()) ||
         TransitionManager::Instance()->hidesScene() || SaveMenuController::anyOpen();
}

// After the updates, so that no game sees a held press in the frame that it is handed the screen.
void MinigameFrame::onLateUpdate() {
  const bool storyHasIt = storyHasScreen();
  if (std::exchange(storyHadScreen_, storyHasIt) && !storyHasIt) input::consumeHeld();
  // A game under way is not in the save, and the story's last command alone would never start it.
  BrackleGameState* snapshot = MainGameController::Instance()->snapshot();
  if (snapshot && !entryBlock_.empty()) snapshot->setResumePoint(entryBlock_, 0);
}

}  // namespace mt
