#pragma once

#include "engine/core/Component.h"

namespace mt {

class SkeeballController;
class WorldText;

// Keeps one lane's score, and counts it up on the lane's display.
class SkeeballScoreZoneMaster : public Component {
 public:
  static void describe(Type<SkeeballScoreZoneMaster>& type);

  void addPoints(int amountToAdd);
  void resetScore();

  int score = 0;  // as counted so far
  Ref<WorldText> scoreText;
  Ref<SkeeballController> skeeballController;
  bool vorovMode = false;          // the rival's lane, which gives no tickets
  float timeUntilIncrease = 0.1f;  // seconds

 private:
  void onStart() override { increaseTimeStart = timeUntilIncrease; }
  void onUpdate() override;
  void calculateScore();

  float increaseTimeStart = 0;
  int currentAddAmount = 0;  // still to count
};

}  // namespace mt
