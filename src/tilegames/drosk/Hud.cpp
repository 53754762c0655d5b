/*
 * Keeps the lives label in step with the player and runs the pause of a cabinet. Both read the
 * player's activate flag: while it is off, the label holds still and no new pause can begin. The
 * pause itself lives in the time scale, which the button's click is expected to toggle.
 */
#include "tilegames/drosk/Hud.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "shell/TransitionManager.h"
#include "state/Utils.h"
#include "story/MatchText.h"
#include "tilegames/drosk/characters/DROSKPlayerController.h"

namespace mt {

REGISTER_COMPONENT(LivesDisplay);
REGISTER_COMPONENT(CabinetMenu);

void LivesDisplay::follow(DROSKPlayerController& player) {
  player_ = player;
  // Taken over at once, so that the starting lives don't count as a gain and jolt the label.
  shown_ = player.lives;
  object().get<MatchText>()->setText(std::to_string(shown_));
}

void LivesDisplay::onLateUpdate() {
  constexpr float jolt = 18;  // units: up for a gain, down for a loss
  if (player_ && !player_->activate) return;
  // A player who has been destroyed reads as null, so death brings the label to 0.
  const int lives = player_ ? player_->lives : 0;
  if (lives == shown_) return;
  tween::punch(transform(), {0, lives > shown_ ? jolt : -jolt, 0}, 0.4f);
  shown_ = lives;
  object().get<MatchText>()->setText(std::to_string(lives));
}

void CabinetMenu::describe(Type<CabinetMenu>& type) {
  type.field("pauseButton", &CabinetMenu::pauseButton, required)
      .field("pausePanel", &CabinetMenu::pausePanel, required)
      .method("ExitToTitle", &CabinetMenu::ExitToTitle);
}

bool CabinetMenu::canPause() const {
  const Ref<Object> player = DROSKPlayerController::find();
  return player && player->get<DROSKPlayerController>()->activate && !TransitionManager::IsSceneLoading();
}

void CabinetMenu::onUpdate() {
  const bool paused = time::scale() <= 0;
  // Pause opens and closes, Cancel can just close. Closing skips canPause, so a paused game can be
  // resumed whatever the player's state.
  if (input::buttonDown("Pause") ? paused || canPause() : paused && input::buttonDown("Cancel")) {
    input::consume("Pause");
    input::consume("Cancel");
    pauseButton->onClick();
  }
  pausePanel->setActive(time::scale() <= 0);
}

void CabinetMenu::onApplicationFocus(bool focused) {
  // The click toggles, so without the test of the time scale, losing focus during a pause would
  // resume the game.
  if (!focused && time::scale() > 0 && canPause()) pauseButton->onClick();
}

void CabinetMenu::ExitToTitle() {
  // Reaching the goal under the swipe would load another level in place of the title.
  if (const Ref<Object> player = DROSKPlayerController::find())
    player->get<DROSKPlayerController>()->activate = false;
  time::setScale(1);
  TransitionManager::to(Utils::titleScene, {.restoreStage = false});
}

}  // namespace mt
