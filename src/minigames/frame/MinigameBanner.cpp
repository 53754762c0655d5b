/*
 * Shows words at once and hides the whole object when their time is up. A new call first drops the
 * pending hide, which would otherwise cut the new words short.
 */
#include "minigames/frame/MinigameBanner.h"

#include "engine/Engine.h"
#include "story/MatchText.h"

namespace mt {

REGISTER_COMPONENT(MinigameBanner);

void MinigameBanner::describe(Type<MinigameBanner>& type) { type.method("Show", &MinigameBanner::Show); }

void MinigameBanner::Show(const std::string& words, float duration) {
  cancelDelayedCalls();
  object().setActive(false);  // rewinds its entrance
  object().get<MatchText>()->setText(words);
  object().setActive(true);
  after(duration, [this] { object().setActive(false); });
}

}  // namespace mt
