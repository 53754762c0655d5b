/*
 * Shows the romanced dad's picture, files it in the global save and leads on to the bonus when
 * that is due. The start fills the screen, and the animation then calls the described methods in
 * its own time. AllowContinue arms onUpdate, where one key press tells the animator whether the
 * bonus is due and moves it on. ShowBarbequeDad goes through Init and UnlockDad again with the
 * bonus name.
 */
#include "story/ending/PinupScreenController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "narrative/StoryMusicPlayer.h"
#include "shell/menus/ModalMenu.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/records/GlobalSave.h"
#include "story/Wallpaper.h"

namespace mt {
namespace {

constexpr float musicFade = 3;  // seconds

bool bonusIsDue() {
  const GlobalSave& global = MainGameController::Instance()->GlobalSave();
  // Once the bonus itself is filed its count is 1, so it is not offered a second time.
  return global.AllDadPortraitsUnlocked() &&
         std::ranges::count(global.PortraitsUnlocked, DadPinup::bonus) == 0;
}

}  // namespace

REGISTER_COMPONENT(PinupScreenController);

void PinupScreenController::describe(Type<PinupScreenController>& type) {
  using Self = PinupScreenController;
  type.field("AllDadsUnlockedPopup", &Self::AllDadsUnlockedPopup, required)
      .field("hitSFX", &Self::hitSFX)
      .field("audio", &Self::audio, required)
      .field("background", &Self::background, required)
      .field("pinup", &Self::pinup, required)
      .field("caption", &Self::caption, required)
      .field("currentDad", &Self::currentDad)
      .field("canContinue", &Self::canContinue)
      .method("setBackground", &Self::setBackground)
      .method("AllowContinue", &Self::AllowContinue)
      .method("PlayHit", &Self::PlayHit)
      .method("FadeMusicOut", &Self::FadeMusicOut)
      .method("ExitScene", &Self::ExitScene)
      .method("UnlockBarbequeDad", &Self::UnlockBarbequeDad)
      .method("ShowBarbequeDad", &Self::ShowBarbequeDad);
}

void PinupScreenController::onStart() {
  Init(storyText("RomancedDad").value_or("Voz"));
  UnlockDad(currentDad);
}

void PinupScreenController::onUpdate() {
  if (!canContinue || !input::anyKeyDown()) return;
  // Spends the permission, so further presses do nothing until the animation calls AllowContinue
  // again.
  canContinue = false;
  Animator& animator = *object().get<Animator>();
  // Set ahead of the trigger, so that the step taken on "Next" already has the answer. By now
  // onStart has filed the current picture, which may be the one that completes the set.
  animator.setBool("UnlockedAllDads", bonusIsDue());
  animator.setTrigger("Next");
}

void PinupScreenController::UnlockDad(const std::string& dad) {
  const auto game = MainGameController::Instance();
  // The lookup comes first, so a name without a picture never reaches the save. The file is
  // written only if addPortrait reports true.
  if (DadPinup::find(dad) && game->GlobalSave().addPortrait(dad)) game->SaveGlobalSave();
}

void PinupScreenController::Init(const std::string& dadIn) {
  currentDad = dadIn;
  const std::optional<DadPinup> own = DadPinup::find(dadIn);
  // A name without an entry shows the fallback, though currentDad keeps the name. The choice is
  // stored because setBackground needs its material later.
  shown_ = own ? *own : DadPinup::fallback();
  pinup->sprite = shown_.pinup;
  caption->text = shown_.caption;
}

void PinupScreenController::setBackground() { hangWallpaper(*background, shown_.bgMaterial); }
void PinupScreenController::PlayHit() { audio->playOneShot(hitSFX); }
void PinupScreenController::FadeMusicOut() { StoryMusicPlayer::get().FadeOut(musicFade); }
void PinupScreenController::UnlockBarbequeDad() { AllDadsUnlockedPopup->ToggleMenu(); }

void PinupScreenController::ShowBarbequeDad() {
  // The run is changed too, so whatever reads "RomancedDad" after this finds the bonus name.
  currentRun::texts()["RomancedDad"] = DadPinup::bonus;
  Init(DadPinup::bonus);
  UnlockDad(currentDad);
  object().get<Animator>()->setTrigger("Next");
}

}  // namespace mt
