/*
 * Builds and runs one page of the dad creator, either the styles and colours of a single part or
 * the outfits of the closet. Tiles and swatches are instantiated at creation, and PartChange and
 * ColorChange then receive the button that was picked. Every change is written to the shared Part,
 * whose material is refreshed afterwards. A new styleIndex reaches the part, the title and the
 * marks on the tiles through UpdatePartStyle.
 */
#include "hub/creator/PartPicker.h"

#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "hub/creator/BuildADadController.h"
#include "hub/creator/BuilderToggles.h"
#include "state/rig/Rig.h"

namespace mt {
namespace {

// The tiles count as laid out in this many rows, which addTile uses to tell the top row from the
// rest.
constexpr int tileRows = 2;

}  // namespace

REGISTER_COMPONENT(PartPicker);

void PartPicker::describe(Type<PartPicker>& type) {
  type.field("badc", &PartPicker::badc)
      .field("part", &PartPicker::part)
      .field("styleIndex", &PartPicker::styleIndex)
      .field("partTitle", &PartPicker::partTitle, required)
      .field("partToggleGroup", &PartPicker::partToggleGroup, required)
      .field("colorToggleGroup", &PartPicker::colorToggleGroup)
      .field("detailToggle", &PartPicker::detailToggle)
      .field("passThrough", &PartPicker::passThrough)
      .field("buttonTemplate", &PartPicker::buttonTemplate, required)
      .field("swatchTemplate", &PartPicker::swatchTemplate)
      .field("previewAt", &PartPicker::previewAt)
      .field("previewScale", &PartPicker::previewScale)
      .field("usesSubTabs", &PartPicker::usesSubTabs)
      .field("partSection", &PartPicker::partSection)
      .field("colorSection", &PartPicker::colorSection)
      .property("clothesPicker", &PartPicker::clothesPicker)
      .method("NextPart", &PartPicker::NextPart)
      .method("PrevPart", &PartPicker::PrevPart)
      .method("ToggleDetail", &PartPicker::ToggleDetail)
      .method("DisableSelf", &PartPicker::DisableSelf);
}

void PartPicker::Setup() {
  // An outfit page has no part, so it must return before the code below, which reads the part
  // throughout.
  if (clothesPicker()) {
    const int count = int(badc->clothes->closet->styles.size());
    for (int i = 0; i < count; ++i) addTile(i, count).get<ClothesToggle>()->init(*this, i);
    return;
  }
  const int count = int(part->partType->styles.size());
  for (int i = 0; i < count; ++i) {
    buttons_.push_back(addTile(i, count).get<PartButton>());
    buttons_.back()->Populate(*this, i);
  }
  for (const Color color : part->partType->palette->colors) {
    Object& swatch = instantiate(swatchTemplate, &colorToggleGroup->transform());
    swatch.name = fmt::format("Colour {}", swatches_.size());
    swatches_.push_back(swatch.get<ColorButton>());
    swatches_.back()->init(*this, color);
  }
  // The toggle says whether the detail is shown and the part whether it is hidden, hence the
  // negation here and in ToggleDetail.
  detailToggle->setOnQuietly(!part->hideAlpha);
  // The part's own style is taken over first, or UpdatePartStyle would put the scene's styleIndex
  // on it.
  styleIndex = part->styleIndex;
  UpdatePartStyle();
}

Object& PartPicker::addTile(int index, int count) {
  Object& tile = instantiate(buttonTemplate, &partToggleGroup->transform());
  tile.name = fmt::format("Style {}", index);
  Object& mannequin = *tile.descendant("Mannequin");
  mannequin.get<UiRect>()->setAnchoredPosition(previewAt);
  mannequin.transform().setLocalScale(Vec3(previewScale));
  const Ref<Selectable> control = tile.get<Selectable>();
  if (index == 0) firstButton = control;
  // True for the first half of the tiles, rounded up: of 5, indices 0, 1 and 2 give 0, 2 and 4,
  // while index 3 gives 6 and is not in the top row.
  if (index * tileRows < count) control->up = passThrough;
  return tile;
}

// The skin may have been given another colour in another picker.
void PartPicker::onEnable() {
  // Outfit pages have no swatches, so the missing part is not touched here.
  for (const Ref<ColorButton>& swatch : swatches_) swatch->mark(swatch->color == part->mainColor);
}

void PartPicker::PartChange(const PartButton& btn) {
  styleIndex = btn.index();
  UpdatePartStyle();
}

void PartPicker::step(int by) {
  // Outfit tiles are not kept in buttons_, so count would be 0 and the remainder undefined.
  if (clothesPicker()) return;
  const int count = int(buttons_.size());
  // Adding count keeps the sum from going negative, as % would keep the sign: one step back from
  // style 0 of 4 gives (0 - 1 + 4) % 4 = 3.
  styleIndex = (styleIndex + by + count) % count;
  UpdatePartStyle();
}

void PartPicker::UpdatePartStyle() {
  part->SetStyle(styleIndex);
  part->RefreshMaterial();
  partTitle->text = part->partData().label + " " + part->partType->label;
  for (const Ref<PartButton>& button : buttons_) button->mark(button->index() == styleIndex);
}

void PartPicker::ColorChange(const ColorButton& btn) { UpdatePartColor(btn.color); }

void PartPicker::UpdatePartColor(Color color) {
  // Stored first, because the previews read the colour back from the part.
  part->mainColor = color;
  if (part->partType->isSkin) badc->MatchSkinTone(*part);
  UpdateThumbnailColors();
  // Last, since the previews write to the same material.
  part->RefreshMaterial();
}

void PartPicker::UpdateThumbnailColors() {
  for (const Ref<PartButton>& button : buttons_) button->targetPart->SetMainColor(part->mainColor);
}

void PartPicker::ToggleDetail(bool value) {
  part->hideAlpha = !value;
  part->RefreshMaterial();
}

void PartPicker::DisableSelf() { object().setActive(false); }

}  // namespace mt
