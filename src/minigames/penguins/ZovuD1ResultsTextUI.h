#pragma once

#include "engine/core/Component.h"

namespace mt {

class GameFlow;
class MatchText;

// The panel that spins through numbers and stops on how many penguins got away.
class ZovuD1ResultsTextUI : public Component {
 public:
  static void describe(Type<ZovuD1ResultsTextUI>& type);

  // The first call starts the ending; later ones only replace the count.
  void tallyResults(int totalEscaped);

  Ref<GameFlow> gameFlow;
  float tallyTime = 0;                  // seconds of spinning
  float tallyInterval = 0.1f;           // seconds a number
  Ref<MatchText> totalEscapeMatchText;  // the caption; its parent is the panel
  Ref<MatchText> totalEscapedMatchNum;
  Ref<Object> missionCompleteBanner;

 private:
  Sequence showResults();

  bool started_ = false;
  int totalEscapedLocal = 0;
};

}  // namespace mt
