#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"

namespace mt {

class Material;
class Sprite;

// The colours that the creator offers for a part.
struct Palette : Resource {
  static constexpr std::string_view folder = "catalogue/palettes";
  static Asset<Palette> load(const ResourceFile& file);

  std::vector<Color> colors;
};

// One style of a body part.
struct PartData {
  static void describe(Type<PartData>& type);

  std::string name;   // saved with the run, so it must not change
  std::string label;  // what the player reads
  Asset<Sprite> sprite;
  Color secondaryColor = colors::cream;
  Color alphaColor = colors::white;
  bool alphaIsMainColor = false;
};

// A body part with all its styles. Its name is saved with the run.
struct PartType : Resource {
  static constexpr std::string_view folder = "catalogue/parts";
  static constexpr std::string_view body = "bod";
  static Asset<PartType> load(const ResourceFile& file);

  // -1, with a line in the log, when there is no such style.
  int GetStyleID(std::string_view key) const;
  std::vector<std::string> GetStyleNames() const;

  std::string label;
  Asset<Material> material;  // one for every picture of this part, so they all show the same colours
  bool isSkin = false;
  std::vector<PartData> styles;
  Asset<Palette> palette;
};

// An outfit, cut for each build.
struct ClothesStyle {
  static void describe(Type<ClothesStyle>& type);

  std::string name;
  std::string label;
  Asset<Sprite> athletic, thick, slim;
};

// The outfits. The first stands for none.
struct ClothesCloset : Resource {
  static constexpr std::string_view folder = "catalogue/closets";
  static Asset<ClothesCloset> load(const ResourceFile& file);

  // The cut for the build that the body style's name contains; null when there is none.
  Asset<Sprite> SetSprite(std::string_view bodStyle, int index) const;
  int GetStyleID(std::string_view key) const;  // or -1
  std::vector<std::string> GetStyleNames() const;

  std::vector<ClothesStyle> styles;
};

}  // namespace mt
