#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

// Puts a few large words over the game for a moment. It goes beside a MatchText.
class MinigameBanner : public Component {
 public:
  static void describe(Type<MinigameBanner>& type);

  // Takes the place of whatever it was showing.
  void Show(const std::string& words, float duration);
};

}  // namespace mt
