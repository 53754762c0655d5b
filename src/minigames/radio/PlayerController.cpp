/*
 * Sets the gravity of the physics world from gravityAQM, then waits a second, shows the banner
 * with the announcer's line and hides it 2 seconds later, whether or not the line has ended.
 */
#include "minigames/radio/PlayerController.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"

namespace mt {

REGISTER_COMPONENT(PlayerController);

void PlayerController::describe(Type<PlayerController>& type) {
  type.field("banner", &PlayerController::banner, required)
      .field("gravityAQM", &PlayerController::gravityAQM)
      .field("announcer", &PlayerController::announcer, required);
}

Sequence PlayerController::open() {
  physics::setGravity({0, gravityAQM, 0});
  co_await seconds(1);
  banner->setActive(true);
  announcer->play();
  co_await seconds(2);
  banner->setActive(false);
}

}  // namespace mt
