#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace mt {

// One body part of the player's dad, as it is saved.
struct PartDTO {
  using Channels = std::array<float, 4>;

  static std::string savedName() { return "PartDTO"; }
  static void describe(auto& type) {
    type.field("key", &PartDTO::key)
        .field("partType", &PartDTO::partType)
        .field("m_mainColor", &PartDTO::m_mainColor)
        .field("m_secondaryColor", &PartDTO::m_secondaryColor)
        .field("m_alphaColor", &PartDTO::m_alphaColor)
        .field("hair", &PartDTO::hair);
  }

  static Channels ColorToArray(Color color) { return {color.r, color.g, color.b, color.a}; }
  // Clamps, since the numbers may come out of a file.
  static Color ArrayToColor(const Channels& color);
  Color mainColor() const { return ArrayToColor(m_mainColor); }

  bool operator==(const PartDTO&) const = default;

  std::string key;  // the style's name within its part type
  std::string partType;
  Channels m_mainColor{};
  Channels m_secondaryColor{};
  Channels m_alphaColor{};
  bool hair = false;  // the alpha layer is shown
};

// The player's own dad.
struct Ririrod {
  static std::string savedName() { return "Ririrod"; }
  static void describe(auto& type) {
    type.field("firstName", &Ririrod::firstName)
        .field("lastName", &Ririrod::lastName)
        .field("clothes", &Ririrod::clothes)
        .field("partArray", &Ririrod::partArray);
  }

  // What a run holds until the player has built one.
  static Ririrod DefaultDad();

  // The first part of that type, or null.
  const PartDTO* findPart(std::string_view partType) const;
  // White when the part is missing.
  Color GetSkinTone() const { return mainColorOf("bod"); }
  Color GetHairColor() const { return mainColorOf("hair"); }
  // The default dad is bright red, which nobody should be shown in.
  bool isDefault() const { return partArray == DefaultDad().partArray; }
  Color shownSkinTone() const;

  bool operator==(const Ririrod&) const = default;

  std::string firstName;
  std::string lastName;
  std::string clothes;             // the outfit's style name
  std::vector<PartDTO> partArray;  // in the order of the rig

 private:
  Color mainColorOf(std::string_view partType) const;
};

}  // namespace mt
