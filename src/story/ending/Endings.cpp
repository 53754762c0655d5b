/*
 * Looks up reward pictures in the "pinups" text and gives the ending screens their shared way out.
 * DadPinup::find and DadPinup::fallback each parse that text anew and build just the entry they
 * need.
 */
#include "story/ending/Endings.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "narrative/StoryMusicPlayer.h"
#include "shell/TransitionManager.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"

namespace mt {
namespace {

Value pinupFile() { return resources::load<TextFile>("pinups")->parse(); }

}  // namespace

void DadPinup::describe(Type<DadPinup>& type) {
  type.field("pinup", &DadPinup::pinup, required)
      .field("bgMaterial", &DadPinup::bgMaterial, required)
      .field("caption", &DadPinup::caption);
}

std::optional<DadPinup> DadPinup::find(std::string_view name) {
  // Held in a local because entry points into it, and the parsed file is gone after this
  // statement.
  const Value pinupMap = pinupFile().at("pictures");
  const Value* entry = pinupMap.find(name);
  if (!entry) return std::nullopt;
  return fromValue<DadPinup>(*entry);
}

DadPinup DadPinup::fallback() { return fromValue<DadPinup>(pinupFile().at("fallback")); }

std::optional<std::string> storyText(std::string_view variable) {
  const std::string* text = currentRun::texts().find(variable);
  // A variable set to an empty text comes back as that empty text, so a caller's value_or replaces
  // only one that was not set.
  return text ? std::optional(*text) : std::nullopt;
}

std::string sceneAfterEnding() {
  const bool single = MainGameController::savesSingle();
  return single ? Utils::hubScene : Utils::titleScene;
}

void leaveEndingFor(const std::string& scene) {
  StoryMusicPlayer::get().StopMusic();
  TransitionManager::to(scene);
}

}  // namespace mt
