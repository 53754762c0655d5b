/*
 * Runs the closing sequence of the game: a banner, a count that spins and then settles, and the
 * call to GameFlow::endGame. tallyResults stores the count and starts the sequence, which reads it
 * only after the spin.
 */
#include "minigames/penguins/ZovuD1ResultsTextUI.h"

#include "engine/Engine.h"
#include "minigames/penguins/GameFlow.h"
#include "story/MatchText.h"

namespace mt {
namespace {

constexpr float readingTime = 3;  // seconds, for the banner and again for the count

}  // namespace

REGISTER_COMPONENT(ZovuD1ResultsTextUI);

void ZovuD1ResultsTextUI::describe(Type<ZovuD1ResultsTextUI>& type) {
  using Self = ZovuD1ResultsTextUI;
  type.field("gameFlow", &Self::gameFlow, required)
      .field("tallyTime", &Self::tallyTime, required)
      .field("tallyInterval", &Self::tallyInterval)
      .field("totalEscapeMatchText", &Self::totalEscapeMatchText, required)
      .field("totalEscapedMatchNum", &Self::totalEscapedMatchNum, required)
      .field("missionCompleteBanner", &Self::missionCompleteBanner, required);
}

void ZovuD1ResultsTextUI::tallyResults(int totalEscaped) {
  totalEscapedLocal = totalEscaped;
  if (!std::exchange(started_, true)) start(showResults());
}

Sequence ZovuD1ResultsTextUI::showResults() {
  missionCompleteBanner->setActive(true);
  co_await seconds(readingTime);

  const Ref<Object> panel = totalEscapeMatchText->object().parent();
  panel->setActive(true);
  totalEscapeMatchText->setText("Penguins Escaped");
  totalEscapedMatchNum->setText("0");
  Task spin = every(tallyInterval, tallyInterval,
                    [this] { totalEscapedMatchNum->setText(std::to_string(random::range(10, 100))); });
  co_await seconds(tallyTime);
  // Has to stop before the count is written, or the next tick would replace it with a random
  // number. A count passed in during the spin is still the one shown.
  spin.stop();
  totalEscapedMatchNum->setText(std::to_string(totalEscapedLocal));

  co_await seconds(readingTime);
  panel->setActive(false);
  missionCompleteBanner->setActive(false);
  // With a tallyTime of 2, this comes 3 + 2 + 3 = 8 seconds after the start.
  gameFlow->endGame();
}

}  // namespace mt
