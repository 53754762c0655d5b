#pragma once

#include <optional>

#include "tilegames/drosk/characters/DROSKCharacterController.h"

namespace mt {

// The player's character. Up on the stick is the pattern's -x and right its +z, unless the input is flipped.
class DROSKPlayerController : public DROSKCharacterController {
 public:
  static void describe(Type<DROSKPlayerController>& type);
  static Ref<Object> find();  // the object tagged "Player"

  void onTriggerEnter(Collider& other) override;

  bool tapToMove = true;  // a tap or click beside the character steps that way

 private:
  // Tiles along the pattern's x and z.
  struct Step {
    explicit operator bool() const { return x != 0 || z != 0; }
    int x = 0, z = 0;
  };

  void onCreate() override { moveTimeDefault = moveTime; }
  void onUpdate() override;
  void LifeLost(int currentLives) override;
  void CharacterDead() override;

  bool reachGoal();
  Step stickStep() const;
  Step pointerStep();
  Step wantedStep();
  void steer(Step step);
  void move();
  void knockBackFrom(const Collider& other);

  bool setIdlePosition = true;
  float moveTimeDefault = 0;
  Step lastStick_;
  Step queued_;                     // asked for in the middle of a step
  std::optional<float> pressTime_;  // since when the pointer has been down on the board
};

}  // namespace mt
