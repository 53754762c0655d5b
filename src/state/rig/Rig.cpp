/*
 * Dresses the dad's layers on screen and converts them to and from a saved record. Each Part picks
 * a style and colours a material, while Clothes picks the outfit's cut from the style of the body
 * part it refers to. That dependence runs both ways in the code: a new body style makes the outfit
 * choose its sprite again. applyToRig sends a record down to the layers, and recordOfRig gathers
 * one from them.
 */
#include "state/rig/Rig.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace mt {
namespace {

// An image without a sprite would be a plain rectangle.
void show(Image& image, const Asset<Sprite>& sprite) {
  image.sprite = sprite;
  image.color = sprite ? colors::white : colors::clear;
}

}  // namespace

REGISTER_COMPONENT(Part);

void Part::describe(Type<Part>& type) {
  type.field("partType", &Part::partType)
      .field("mainColor", &Part::mainColor)
      .field("hideAlpha", &Part::hideAlpha)
      .field("isMannequin", &Part::isMannequin)
      .field("styleIndex", &Part::styleIndex)
      .method("SetStyle", &Part::SetStyle)
      .method("SetStyleByName", &Part::SetStyleByName)
      .method("SetMainColor", &Part::SetMainColor);
}

Image& Part::image() const { return *object().get<Image>(); }

void Part::SetStyle(int index) {
  // GetStyleID's -1 for an unknown name ends here, leaving the index and the sprite as they were.
  if (index < 0 || index >= std::ssize(partType->styles)) return;
  styleIndex = index;
  show(image(), partData().sprite);
  if (!isBody() || !object().parent()) return;
  if (const Ref<Object> outfit = object().parent()->child("clothes")) {
    const Ref<Clothes> clothes = outfit->get<Clothes>();
    // The same index is set again because the outfit's sprite depends on the body's style name,
    // which has just changed.
    clothes->SetStyle(clothes->styleIndex);
  }
}

void Part::SetMainColor(Color color) {
  mainColor = color;
  RefreshMaterial();
}

void Part::RefreshMaterial() {
  const PartData& style = partData();
  Asset<Material>& material = image().material;
  if (!isMannequin) {
    // The part's material has to be in place before the colours are set, or they would land on the
    // one it replaces. It is shared, so other images that use it change colour too.
    material = partType->material;
    material->setColor("_Color0", mainColor);
    material->setColor("_Color1", style.secondaryColor);
  }
  // hideAlpha outranks both choices here. A mannequin takes the style's own alpha colour even when
  // alphaIsMainColor is set, and may have no material at all, hence the check below.
  const Color detail = style.alphaIsMainColor && !isMannequin ? mainColor : style.alphaColor;
  if (material) material->setColor("_AlphaColor", hideAlpha ? colors::clear : detail);
}

PartDTO Part::GetDTO() const {
  const PartData& style = partData();
  // LoadFromDTO reads back the key, the main colour and the last flag; the secondary and alpha
  // colours then come from the catalogue's style.
  return {style.name,
          partType->name,
          PartDTO::ColorToArray(mainColor),
          PartDTO::ColorToArray(style.secondaryColor),
          PartDTO::ColorToArray(style.alphaColor),
          !hideAlpha};
}

void Part::LoadFromDTO(const PartDTO& dto) {
  // The flag and the style go first because SetMainColor ends in RefreshMaterial, which reads
  // both. With an unknown key the old style stays, but the saved main colour is still applied.
  hideAlpha = !dto.hair;
  SetStyleByName(dto.key);
  SetMainColor(dto.mainColor());
}

REGISTER_COMPONENT(Clothes);

void Clothes::describe(Type<Clothes>& type) {
  type.field("bod", &Clothes::bod, required)
      .field("closet", &Clothes::closet, required)
      .field("styleIndex", &Clothes::styleIndex)
      .method("SetStyle", &Clothes::SetStyle)
      .method("SetStyleByName", &Clothes::SetStyleByName);
}

void Clothes::SetStyle(int index) {
  // Unlike a part, an outfit falls back to 0 for a bad index, so GetStyleID's -1 takes the clothes
  // off.
  styleIndex = index >= 0 && index < std::ssize(closet->styles) ? index : 0;
  show(*object().get<Image>(), closet->SetSprite(bod->partData().name, styleIndex));
}

const ClothesStyle& Clothes::style() const { return closet->styles.at(styleIndex); }

REGISTER_COMPONENT(PartContainer);

Ririrod recordOfRig(const std::vector<Ref<Part>>& parts, const Clothes& clothes, std::string firstName,
                    std::string lastName) {
  Ririrod dad{std::move(firstName), std::move(lastName), clothes.style().name, {}};
  for (const Ref<Part>& part : parts) dad.partArray.push_back(part->GetDTO());
  return dad;
}

void applyToRig(const Ririrod& dad, const Object& rig) {
  for (Part* part : rig.getAllInChildren<Part>()) {
    if (const PartDTO* saved = dad.findPart(part->partType->name)) part->LoadFromDTO(*saved);
  }
  // The outfit comes after the parts so that its cut is chosen for the body style just loaded.
  if (const Ref<Clothes> clothes = rig.getInChildren<Clothes>()) clothes->SetStyleByName(dad.clothes);
}

}  // namespace mt
