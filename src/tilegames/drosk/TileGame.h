#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "tilegames/drosk/characters/DROSKPlayerController.h"

namespace mt {

class PatternRow;
class Text;

// The character that a game puts on its first pattern.
struct PlayerSetup {
  static void describe(Type<PlayerSetup>& type);

  DROSKPlayerController& spawn(const PatternRow& row, Transform& container) const;

  Asset<Template> characterPrefab;
  DROSKCharacterController::MovementStyle movementStyle =
      DROSKCharacterController::MovementStyle::DISCRETE_WALK;
  Vec3 initialCharacterRotation;  // degrees
};

// What the drivers of all tile games have: gold and a pause.
class TileGame : public Component {
 public:
  static void describe(Type<TileGame>& type);

  void SmashedPot(Vec3 position) { award(potScore, position, potSmashAudioClip); }
  void PickedUpCoin(Vec3 position) { award(coinScore, position, coinPickupAudioClip); }
  void Pause();  // and go on again

  int gold = 0;

 protected:
  void showGold();
  void playButtonSound() { play(buttonClip); }

  Ref<Text> goldText;
  Ref<Object> uiCanvas;  // takes the floating texts

 private:
  void award(int amount, Vec3 position, const Asset<AudioClip>& sound);
  void CreateFloatingText(Vec3 position, const std::string& text);
  void play(const Asset<AudioClip>& sound);

  int potScore = 20;
  int coinScore = 5;
  Asset<Template> floatingTextPrefab;
  Ref<AudioSource> myAudio;
  Asset<AudioClip> coinPickupAudioClip, potSmashAudioClip, buttonClip;
};

}  // namespace mt
