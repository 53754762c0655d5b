#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Resources.h"

namespace mt {

struct AudioClip;
class AudioSource;
class GameFlow;
struct Template;

// The exit: a penguin that reaches it has escaped.
class PenguinCatcher : public Component, public TriggerListener {
 public:
  static void describe(Type<PenguinCatcher>& type);

  Ref<GameFlow> gameFlow;
  std::vector<Ref<Transform>> penguinHalfwaySpots;

 private:
  void onTriggerEnter(Collider& other) override;
};

// Stops the penguins in it while the student has the player's hands tied.
class PenguinNoLerpZone : public Component, public TriggerListener {
 public:
  static void describe(Type<PenguinNoLerpZone>& type);

  Ref<GameFlow> gameFlow;

 private:
  void onTriggerStay(Collider& other) override;
};

// The edge of the field, where hands and snowflakes end.
class ProjectileDetect : public Component, public TriggerListener {
 private:
  void onTriggerEnter(Collider& other) override;
};

// Lets a flake fall every second or two.
class SnowMachine : public Component {
 public:
  static void describe(Type<SnowMachine>& type);

  void makeSnow();

  std::vector<Asset<Template>> snowflakes;  // each placed at the left end of its stretch of sky
  bool snowing = true;

 private:
  void onStart() override { start(snow()); }
  Sequence snow();
};

// The sounds of throws and hits.
class PenguinSFX : public Component {
 public:
  static void describe(Type<PenguinSFX>& type);

  void playHandNotes();
  void playMoneyHands();
  void playSlaps();

  Ref<AudioSource> handNoteToPlay;
  Asset<AudioClip> moneyHandSound;
  std::vector<Asset<AudioClip>> handNotes;
  std::vector<Asset<AudioClip>> slaps;
};

}  // namespace mt
