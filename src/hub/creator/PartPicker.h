#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class BuildADadController;
class ColorButton;
class Part;
class PartButton;
class Selectable;
struct Template;
class Text;
class Toggle;

// The styles and colours of one part of the dad or, without a part, his outfits. Its buttons are made from
// the catalogue when it is first opened.
class PartPicker : public Component {
 public:
  static void describe(Type<PartPicker>& type);

  void PartChange(const PartButton& btn);
  void ColorChange(const ColorButton& btn);
  void NextPart() { step(1); }
  void PrevPart() { step(-1); }
  void ToggleDetail(bool value);
  void DisableSelf();

  bool clothesPicker() const { return !part; }

  Ref<BuildADadController> badc;
  Ref<Part> part;
  Ref<Text> partTitle;
  Ref<Selectable> firstButton;
  Ref<Object> partToggleGroup;
  bool usesSubTabs = true;
  std::vector<Ref<Object>> partSection, colorSection;

 private:
  void onCreate() override { Setup(); }
  void onEnable() override;

  void Setup();
  Object& addTile(int index, int count);
  void step(int by);
  void UpdatePartStyle();
  void UpdatePartColor(Color color);
  void UpdateThumbnailColors();

  Asset<Template> buttonTemplate, swatchTemplate;
  Ref<Object> colorToggleGroup;
  Ref<Toggle> detailToggle;
  Ref<Selectable> passThrough;  // hands back the focus that leaves the top row upwards
  Vec2 previewAt;               // of the middle of the mannequin's head, from that of the tile
  float previewScale = 1;

  int styleIndex = 0;
  std::vector<Ref<PartButton>> buttons_;
  std::vector<Ref<ColorButton>> swatches_;
};

}  // namespace mt
