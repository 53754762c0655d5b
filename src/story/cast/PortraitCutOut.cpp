/*
 * Shows a character's portrait inside a frame made from a template, and puts it back afterwards.
 * The active event opens, places or closes the frame, while the move events tween the frame and
 * leave the portrait to onLateUpdate, which pins it inside. portraitHome_ holds the parent to
 * return to, and is set only while the portrait is in the frame. The second component chooses the
 * frame's background from the name passed to SetCharacter.
 */
#include "story/cast/PortraitCutOut.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "narrative/stage/StoryCharacter.h"
#include "narrative/stage/StoryStage.h"
#include "story/Wallpaper.h"
#include "story/commands/CastCommands.h"

namespace mt {
namespace {

// Where the portrait is left, relative to its old parent, once its frame is gone.
const Vec3 outOfSight{1560, -1200, 0};
constexpr Ease frameEase = Ease::InOutSine;

}  // namespace

REGISTER_COMPONENT(PortraitCutOut);
REGISTER_COMPONENT(PortraitCutoutAssetManager);

void PortraitCutOut::describe(Type<PortraitCutOut>& type) {
  using Self = PortraitCutOut;
  type.field("cutOutTemplate", &Self::cutOutTemplate, required)
      .field("PortraitOffset", &Self::PortraitOffset)
      .field("PortraitScale", &Self::PortraitScale)
      .field("BackgroundTintEnable", &Self::BackgroundTintEnable)
      .field("BackgroundTint1", &Self::BackgroundTint1)
      .field("BackgroundTint2", &Self::BackgroundTint2)
      .field("ForegroundTintEnable", &Self::ForegroundTintEnable)
      .field("ForegroundTint1", &Self::ForegroundTint1)
      .field("ForegroundTint2", &Self::ForegroundTint2)
      .field("stage", &Self::stage);
}

void PortraitCutOut::onCreate() {
  character = object().get<StoryCharacter>();
  keep(SetCutOut::CutOutActiveEvent.subscribe(this, &PortraitCutOut::CutOutActiveListener));
  keep(SetCutOut::CutOutMoveEvent.subscribe(this, &PortraitCutOut::CutOutMoveListener));
  keep(SetCutOutAnim::CutOutMoveEvent.subscribe(this, &PortraitCutOut::CutOutMoveListener));
}

// Whatever the stage does to the portrait, it stays put in the frame.
void PortraitCutOut::onLateUpdate() {
  if (!portraitHome_) return;
  character->portraitImage->transform().setLocalPosition(Vec3(PortraitOffset, 0));
  character->portraitImage->transform().setLocalScale(Vec3(PortraitScale));
}

void PortraitCutOut::CutOutActiveListener(const std::string& c, bool active, Vec3 position, Vec3 scale) {
  if (c != name()) return;
  if (!active) return TurnOffCutout();
  // An active event for an open frame makes no second one, and only places it anew.
  if (!cutOut) TurnOnCutout();
  TransformCutOut(position, scale);
}

void PortraitCutOut::CutOutMoveListener(const std::string& c, bool move, bool scale, float time,
                                        Vec3 toPosition, Vec3 toScale) {
  if (c == name()) AnimateCutOut(move, scale, time, toPosition, toScale);
}

void PortraitCutOut::AnimateCutOut(bool move, bool scale, float time, Vec3 toPosition, Vec3 toScale) {
  // Moves that arrive while no frame is open are dropped.
  if (!cutOut) return;
  if (move) tween::moveLocal(cutOut->transform(), toPosition, time, frameEase);
  if (scale) tween::scale(cutOut->transform(), toScale, time, frameEase);
}

void PortraitCutOut::TurnOnCutout() {
  if (!stage) stage = findFirst<StoryStage>();
  cutOut = instantiate(cutOutTemplate, &stage->portraitCanvas->transform());
  // Sent before the portrait check, so the name goes out even when there is no portrait to show.
  cutOut->send("SetCharacter", name());
  // The frame stays open but empty and untinted. As portraitHome_ remains null, onLateUpdate and
  // TurnOffCutout do not touch the missing portrait.
  if (!character->portraitImage) return log::info("Failed to get portrait for cutout: {}", name());

  const Ref<Object> window = cutOut->child("Portrait");
  Transform& portrait = character->portraitImage->transform();
  // Has to be read before setParent replaces it.
  portraitHome_ = portrait.parent();
  // A template without a "Portrait" child holds the portrait directly under its root.
  portrait.setParent(&(window ? window : cutOut)->transform(), false);
  if (BackgroundTintEnable) tint("Back", BackgroundTint1, BackgroundTint2);
  if (ForegroundTintEnable) tint("Front", ForegroundTint1, ForegroundTint2);
}

void PortraitCutOut::TurnOffCutout() {
  if (portraitHome_) {
    Transform& portrait = character->portraitImage->transform();
    // Clearing portraitHome_ in the same step also ends the pinning in onLateUpdate, which would
    // otherwise pull the portrait back from outOfSight.
    portrait.setParent(std::exchange(portraitHome_, nullptr).get(), false);
    portrait.setLocalPosition(outOfSight);
    portrait.setLocalScale(Vec3(1));
  }
  // Comes last, because the portrait is a child of the frame until it has been given back.
  if (cutOut) std::exchange(cutOut, nullptr)->destroy();
}

void PortraitCutOut::TransformCutOut(Vec3 position, Vec3 scale) {
  cutOut->transform().setLocalScale(scale);
  cutOut->transform().setLocalPosition(position);
}

void PortraitCutOut::tint(std::string_view panel, Color first, Color second) {
  const Ref<Object> child = cutOut->child(panel);
  Image* image = child ? child->tryGet<Image>() : nullptr;
  // A frame without this panel, or whose panel has no image or material, simply goes untinted.
  if (!image || !image->material) return;
  // The copy keeps the tint to this frame; colours set on the original would show wherever that
  // material is used.
  image->material = image->material->copy();
  image->material->setColor("_Color1", first);
  image->material->setColor("_Color2", second);
}

void PortraitCutoutAssetManager::describe(Type<PortraitCutoutAssetManager>& type) {
  using Self = PortraitCutoutAssetManager;
  type.field("cutoutBG", &Self::cutoutBG, required)
      .field("defaultBG", &Self::defaultBG)
      .field("nameMaterials", &Self::nameMaterials)
      .method("SetCharacter", &Self::SetCharacter);
}

void PortraitCutoutAssetManager::SetCharacter(const std::string& charName) {
  // A name listed in nameMaterials gets its own pattern, set drifting. Other names get defaultBG
  // as it is, which also replaces a pattern left by an earlier call.
  if (const Asset<Material>* own = nameMaterials.find(charName)) return hangWallpaper(*cutoutBG, *own);
  cutoutBG->material = defaultBG;
}

}  // namespace mt
