/*
 * Takes points as a waiting amount and moves them into the score step by step, so that the display
 * counts up. Tickets don't wait for the count: they are started as soon as the points come in, and
 * only on the player's lane.
 */
#include "minigames/skeeball/SkeeballScoreZoneMaster.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/text/WorldText.h"
#include "minigames/skeeball/SkeeballController.h"

namespace mt {
namespace {

constexpr int pointsPerStep = 10;
constexpr int pointsPerTicket = 10;
constexpr int mostOnDisplay = 9999;

}  // namespace

REGISTER_COMPONENT(SkeeballScoreZoneMaster);

void SkeeballScoreZoneMaster::describe(Type<SkeeballScoreZoneMaster>& type) {
  using Self = SkeeballScoreZoneMaster;
  type.field("score", &Self::score)
      .field("scoreText", &Self::scoreText, required)
      .field("skeeballController", &Self::skeeballController)
      .field("vorovMode", &Self::vorovMode)
      .field("timeUntilIncrease", &Self::timeUntilIncrease)
      .method("addPoints", &Self::addPoints)
      .method("resetScore", &Self::resetScore);
}

void SkeeballScoreZoneMaster::addPoints(int amountToAdd) {
  currentAddAmount += amountToAdd;
  // Whole tickets only: 50 points give 5. The sequence is started on the controller, so the
  // player's lane needs that reference although the field isn't marked as required.
  if (!vorovMode) skeeballController->start(skeeballController->giveTickets(amountToAdd / pointsPerTicket));
}

void SkeeballScoreZoneMaster::resetScore() {
  score = 0;
  calculateScore();
}

void SkeeballScoreZoneMaster::onUpdate() {
  calculateScore();
  // The timer stands still while nothing is waiting. An amount of 30 takes three steps of 10, each
  // after a full interval.
  if (currentAddAmount <= 0) return;
  timeUntilIncrease -= time::delta();
  if (timeUntilIncrease > 0) return;
  timeUntilIncrease = increaseTimeStart;
  currentAddAmount = std::max(currentAddAmount - pointsPerStep, 0);
  score += pointsPerStep;
}

void SkeeballScoreZoneMaster::calculateScore() {
  // Padded to four digits, so 50 shows as 0050. Past 9999 the text stays as it was while the score
  // goes on rising.
  if (score <= mostOnDisplay) scoreText->text = fmt::format("{:04}", score);
}

}  // namespace mt
