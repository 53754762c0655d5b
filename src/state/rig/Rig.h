#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "state/records/Ririrod.h"
#include "state/rig/Catalogue.h"

namespace mt {

class Image;

// One layer of the player's dad, on an Image.
class Part : public Component {
 public:
  static void describe(Type<Part>& type);

  Image& image() const;
  const PartData& partData() const { return partType->styles.at(styleIndex); }
  bool isBody() const { return partType->name == PartType::body; }

  // An unknown style changes nothing. The colours stay until RefreshMaterial.
  void SetStyle(int index);
  void SetStyleByName(const std::string& key) { SetStyle(partType->GetStyleID(key)); }
  void SetMainColor(Color color);
  void RefreshMaterial();

  PartDTO GetDTO() const;
  void LoadFromDTO(const PartDTO& dto);

  Asset<PartType> partType;
  Color mainColor = colors::white;
  bool hideAlpha = false;
  bool isMannequin = false;  // keeps its image's material and that material's main colours
  int styleIndex = 0;
};

// The outfit, on an Image named "clothes" beside the parts.
class Clothes : public Component {
 public:
  static void describe(Type<Clothes>& type);

  // An unknown style shows no outfit.
  void SetStyle(int index);
  void SetStyleByName(const std::string& key) { SetStyle(closet->GetStyleID(key)); }
  const ClothesStyle& style() const;

  Ref<Part> bod;
  Asset<ClothesCloset> closet;
  int styleIndex = 0;
};

// Marks the object that holds a rig's layers.
class PartContainer : public Component {};

Ririrod recordOfRig(const std::vector<Ref<Part>>& parts, const Clothes& clothes, std::string firstName,
                    std::string lastName);
// Dresses the parts and the outfit below `rig`. A part that the record lacks stays as it is.
void applyToRig(const Ririrod& dad, const Object& rig);

}  // namespace mt
