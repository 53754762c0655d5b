/*
 * Puts the character on its first pattern and handles the gold and the pause that tile games
 * share. A smashed pot or a picked-up coin goes through award, which adds to the total, rewrites
 * the gold label, floats the gain over the place and plays a sound. Pausing works through the
 * global time scale alone, so other code can tell a pause by reading it.
 */
#include "tilegames/drosk/TileGame.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "shell/TransitionManager.h"
#include "tilegames/drosk/patterns/PatternRow.h"

namespace mt {

void PlayerSetup::describe(Type<PlayerSetup>& type) {
  type.field("characterPrefab", &PlayerSetup::characterPrefab, required)
      .field("movementStyle", &PlayerSetup::movementStyle)
      .field("initialCharacterRotation", &PlayerSetup::initialCharacterRotation);
}

DROSKPlayerController& PlayerSetup::spawn(const PatternRow& row, Transform& container) const {
  const Object& made =
      instantiate(characterPrefab, row.startPosition(), fromEuler(initialCharacterRotation), &container);
  DROSKPlayerController& player = *made.get<DROSKPlayerController>();
  // Replaces the style that the template came with, before the first step can read it.
  player.movementStyle = movementStyle;
  player.CheckGround();  // before an enemy can take its tile
  return player;
}

void TileGame::describe(Type<TileGame>& type) {
  type.field("gold", &TileGame::gold)
      .field("potScore", &TileGame::potScore)
      .field("coinScore", &TileGame::coinScore)
      .field("goldText", &TileGame::goldText)
      .field("uiCanvas", &TileGame::uiCanvas)
      .field("floatingTextPrefab", &TileGame::floatingTextPrefab, required)
      .field("myAudio", &TileGame::myAudio)
      .field("coinPickupAudioClip", &TileGame::coinPickupAudioClip)
      .field("potSmashAudioClip", &TileGame::potSmashAudioClip)
      .field("buttonClip", &TileGame::buttonClip)
      .method("SmashedPot", &TileGame::SmashedPot)
      .method("PickedUpCoin", &TileGame::PickedUpCoin)
      .method("Pause", &TileGame::Pause);
}

void TileGame::Pause() {
  // Paused under the swipe, the change of scene would wait for ever behind it.
  if (time::scale() > 0 && TransitionManager::IsSceneLoading()) return;
  time::setScale(time::scale() > 0 ? 0 : 1);
}

void TileGame::showGold() { goldText->text = std::to_string(gold); }

// With gold at 20, a coin worth 5 makes the gold label read 25 and floats a +5 where the coin was.
void TileGame::award(int amount, Vec3 position, const Asset<AudioClip>& sound) {
  gold += amount;
  showGold();
  CreateFloatingText(position, std::to_string(amount));
  play(sound);
}

void TileGame::CreateFloatingText(Vec3 position, const std::string& text) {
  // The world position becomes a screen point first and then a point in the canvas, because the
  // label is placed in the canvas's own coordinates.
  const auto place = uiCanvas->get<UiRect>()->fromScreen(Vec2(Camera::main()->worldToScreen(position)));
  const Object& label = instantiate(floatingTextPrefab, &uiCanvas->transform());
  label.getInChildren<Text>()->text = "+" + text;
  // A place that can't be mapped onto the canvas puts the label at the local origin.
  label.transform().setLocalPosition(Vec3(place.value_or(Vec2()), 0));
}

void TileGame::play(const Asset<AudioClip>& sound) {
  if (myAudio) myAudio->playOneShot(sound);
}

}  // namespace mt
