/*
 * Builds the catalogue's resources from parsed files and finds styles by name. A style's index is
 * its position in the file's list, while records keep its name, so GetStyleID is the way from a
 * record back to an index. Reordering a list therefore leaves saved names valid but shifts the
 * indices. For outfits, SetSprite goes on from the index to the picture that suits the body.
 */
#include "state/rig/Catalogue.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace mt {
namespace {

// Gives the position of the first style with that name, so a later duplicate is never found, and
// -1 when there is none.
template <class Style>
int indexOf(const std::vector<Style>& styles, std::string_view key) {
  const auto found = std::ranges::find(styles, key, &Style::name);
  return found == styles.end() ? -1 : int(found - styles.begin());
}

template <class Style>
std::vector<std::string> namesIn(const std::vector<Style>& styles) {
  std::vector<std::string> names;
  for (const Style& style : styles) names.push_back(style.name);
  return names;
}

}  // namespace

Asset<Palette> Palette::load(const ResourceFile& file) {
  auto palette = std::make_shared<Palette>();
  palette->colors = fromValue<std::vector<Color>>(file.parse());
  return palette;
}

void PartData::describe(Type<PartData>& type) {
  type.field("name", &PartData::name, required)
      .field("label", &PartData::label, required)
      .field("sprite", &PartData::sprite)
      .field("secondaryColor", &PartData::secondaryColor)
      .field("alphaColor", &PartData::alphaColor)
      .field("alphaIsMainColor", &PartData::alphaIsMainColor);
}

Asset<PartType> PartType::load(const ResourceFile& file) {
  const Value source = file.parse();
  source.allowKeys({"label", "material", "isSkin", "styles", "palette"});
  auto type = std::make_shared<PartType>();
  type->label = source.at("label").asText();
  type->material = fromValue<Asset<Material>>(source.at("material"));
  type->styles = fromValue<std::vector<PartData>>(source.at("styles"));
  type->palette = fromValue<Asset<Palette>>(source.at("palette"));
  // This key is looked up with find, so a part may leave it out and keep the default of false.
  if (const Value* isSkin = source.find("isSkin")) type->isSkin = isSkin->asBool();
  return type;
}

int PartType::GetStyleID(std::string_view key) const {
  const int index = indexOf(styles, key);
  // The -1 is still returned after the log line; Part::SetStyle ignores it, so the part keeps the
  // style it has.
  if (index < 0) log::info("Could not find {} of type \"{}\"", name, key);
  return index;
}

std::vector<std::string> PartType::GetStyleNames() const { return namesIn(styles); }

void ClothesStyle::describe(Type<ClothesStyle>& type) {
  type.field("name", &ClothesStyle::name, required)
      .field("label", &ClothesStyle::label, required)
      .field("athletic", &ClothesStyle::athletic)
      .field("thick", &ClothesStyle::thick)
      .field("slim", &ClothesStyle::slim);
}

Asset<ClothesCloset> ClothesCloset::load(const ResourceFile& file) {
  auto closet = std::make_shared<ClothesCloset>();
  closet->styles = fromValue<std::vector<ClothesStyle>>(file.parse());
  return closet;
}

Asset<Sprite> ClothesCloset::SetSprite(std::string_view bodStyle, int index) const {
  // Index 0 stands for no outfit, so the lowest index with a picture is 1; with three styles, 1
  // and 2 pass and 0, 3 and -1 give null.
  if (index < 1 || index >= std::ssize(styles)) return nullptr;
  const ClothesStyle& outfit = styles[index];
  // The first match wins, so a body name containing both "athletic" and "slim" gets the athletic
  // cut.
  if (contains(bodStyle, "athletic")) return outfit.athletic;
  if (contains(bodStyle, "thick")) return outfit.thick;
  return contains(bodStyle, "slim") ? outfit.slim : nullptr;
}

int ClothesCloset::GetStyleID(std::string_view key) const { return indexOf(styles, key); }

std::vector<std::string> ClothesCloset::GetStyleNames() const { return namesIn(styles); }

}  // namespace mt
