#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"

// The parts of a lane that notice what rolls by. They know balls and tickets by name.
namespace mt {

class AudioSource;
class SkeeballScoreZoneMaster;

// A thrown ball.
class SkeeballBall : public Component {
 public:
  static void describe(Type<SkeeballBall>& type);

  float ballForce = 0;  // the upward impulse that the ramp will give it
};

// Kicks a thrown ball into the air.
class Ramp : public Component, public TriggerListener {
 public:
  void onTriggerEnter(Collider& other) override;
};

// A hole. It scores once the ball is through.
class SkeeballScoreZone : public Component, public TriggerListener {
 public:
  static void describe(Type<SkeeballScoreZone>& type);

  void onTriggerExit(Collider& other) override;

  Ref<SkeeballScoreZoneMaster> scoreZoneMaster;
  int pointValue = 0;
  Ref<AudioSource> scoreSound;
  Callback onScore;
};

// The tray at the foot of the ball return. Its balls are props: one is taken away for each throw.
class SkeeballEater : public Component, public TriggerListener {
 public:
  void onTriggerStay(Collider& other) override;
  void destroyBall();

  bool ballInZone = false;  // has ever held one

 private:
  Ref<Object> nextBall;
};

// Clears away spent balls and ordinary tickets.
class SkeeballTicketEater : public Component, public TriggerListener {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace mt
