/*
 * Subscribes to the say and menu events, then builds DadParts from a template under the stage
 * canvas, out at its hidden position. From then on those events drive two tweens at a time: the
 * parts slide while the backing, DadBG, turns. DadParts is the state they share, and stays null
 * until a picture could be had. BuildFromDTO makes the parts anew and passes the dad's data on to
 * the RirirodCharacter inside them.
 */
#include "story/cast/RirirodPortrait.h"

#include "engine/Engine.h"
#include "engine/motion/Tween.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "narrative/commands/DialogCommands.h"
#include "narrative/stage/StoryCharacter.h"
#include "state/Run.h"
#include "state/rig/Rig.h"

namespace mt {
namespace {

// The default dad, until the player has been through the creator.
Asset<Texture> playersPicture() {
  return currentRun::portraitFile().empty() ? Texture::named("Image/Dad/default") : currentRun::portrait();
}

}  // namespace

REGISTER_COMPONENT(RirirodPortrait);
REGISTER_COMPONENT(RirirodCharacter);

void RirirodPortrait::describe(Type<RirirodPortrait>& type) {
  using Self = RirirodPortrait;
  type.field("DadPartsRef", &Self::DadPartsRef, required)
      .field("StageCanvas", &Self::StageCanvas, required)
      .field("DadBG", &Self::DadBG, required)
      .field("hidePostition", &Self::hidePostition)
      .field("showPosition", &Self::showPosition)
      .field("BGshowPosition", &Self::BGshowPosition)
      .method("ShowRirirod", &Self::ShowRirirod)
      .method("HideRirirod", &Self::HideRirirod);
}

// Not left until the start: a story may resume on one of his lines in that very step.
void RirirodPortrait::onCreate() {
  keep(SayCommand::SayDialogEvent.subscribe(this, &RirirodPortrait::SayDialogCapture));
  keep(MenuCommand::SetActiveEvent.subscribe(this, &RirirodPortrait::MenuDialogCapture));
  InitPortrait();
}

void RirirodPortrait::InitPortrait() {
  // Returning here keeps any parts made earlier; on the first call DadParts stays null, which
  // showing and hiding test for.
  if (!playersPicture()) return;
  log::info("BUILDING POTRAIT FROM DTO");
  if (DadParts) DadParts->destroy();
  DadParts = instantiate(DadPartsRef, &StageCanvas->transform());
  DadParts->transform().setLocalPosition(hidePostition);
}

void RirirodPortrait::BuildFromDTO(const Ririrod& ririrod) {
  InitPortrait();
  if (DadParts) DadParts->getInChildren<RirirodCharacter>()->BuildFromDTO(ririrod);
}

void RirirodPortrait::SayDialogCapture(const StoryCharacter* character, const std::string&) {
  // The name must match exactly. A line without a character hides him too.
  if (character && character->name() == "You") return ShowRirirod();
  HideRirirod();
}

// The way out takes longer than the way in, and would have the last word if it were left running.
void RirirodPortrait::ShowRirirod() {
  if (!DadParts) return;
  tween::cancel(*DadParts);
  tween::cancel(*DadBG);
  tween::moveLocal(DadParts->transform(), showPosition, 0.25f, Ease::OutCubic);
  tween::rotateLocal(DadBG->transform(), BGshowPosition, 0.15f, Ease::OutCubic);
}

void RirirodPortrait::HideRirirod() {
  if (!DadParts) return;
  // Needs no cancel, unlike the way in: an entrance still running ends within 0.25 seconds, before
  // this 0.3 second exit does.
  tween::moveLocal(DadParts->transform(), hidePostition, 0.3f, Ease::OutSine);
  // Empty angles turn the backing to no rotation at all, so there is no field for its hidden pose.
  tween::rotateLocal(DadBG->transform(), {}, 0.2f, Ease::OutSine);
}

void RirirodCharacter::PopulateRawImage() {
  Image& image = *object().getInChildren<Image>(Search::IncludeInactive);
  image.texture = playersPicture();
  // Without a picture the image keeps the colour it had.
  if (image.texture) image.color = colors::white;
}

void RirirodCharacter::BuildFromDTO(const Ririrod& ririrod) { applyToRig(ririrod, object()); }

}  // namespace mt
