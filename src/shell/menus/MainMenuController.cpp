/*
 * Moves between menu screens by keeping them in a history and setting one flag on the animator of
 * each. GoToMenu and GoBack change the history around their calls to show, which takes the sorting
 * order from the history's height, so the order of pushes, pops and shows decides which screen
 * lies in front.
 */
#include "shell/menus/MainMenuController.h"

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "shell/TransitionManager.h"

namespace mt {

REGISTER_COMPONENT(MainMenuController);

void MainMenuController::describe(Type<MainMenuController>& type) {
  using Self = MainMenuController;
  type.field("AnimationPropertyName", &Self::m_animationPropertyName, required)
      .field("InitialScreen", &Self::m_initialScreen)
      .property("NavigationHistory", &Self::NavigationHistory)
      .method("GoToMenu", &Self::GoToMenu)
      .method("GoBack", &Self::GoBack)
      .method("GoToScene", &Self::GoToScene);
}

void MainMenuController::GoToMenu(Ref<Object> target) {
  if (!target) return;
  // From a history of one screen, the old one is sorted at 1, then the push lets the new one get
  // 2.
  show(m_navigationHistory.back(), false);
  m_navigationHistory.push_back(target);
  show(target, true);
}

void MainMenuController::GoBack() {
  if (m_navigationHistory.size() < 2) return;
  const Ref<Object> leaving = m_navigationHistory.back();
  const Ref<Object> returning = m_navigationHistory.end()[-2];
  // Shown before the pop for the same reason: of two screens, the returning one gets 2 and the
  // leaving one 1.
  show(returning, true);
  m_navigationHistory.pop_back();
  // A screen that was pushed twice in a row is both, and hiding it would undo the show.
  if (leaving != returning) show(leaving, false);
}

void MainMenuController::GoToScene(const std::string& levelName) { TransitionManager::to(levelName); }

// Sorting by the stack's height puts the screen that comes over the one that goes.
void MainMenuController::show(Object* screen, bool shown) const {
  if (!screen) return;
  screen->setActive(true);
  if (Canvas* canvas = screen->tryGet<Canvas>()) {
    canvas->overrideSorting = true;
    canvas->sortingOrder = int(m_navigationHistory.size());
  }
  if (Animator* animator = screen->tryGet<Animator>()) animator->setBool(m_animationPropertyName, shown);
}

}  // namespace mt
