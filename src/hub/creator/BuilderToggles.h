#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Listeners.h"

namespace mt {

class Animator;
class BuildADadController;
class Clothes;
class Image;
class Part;
class PartPicker;
class Toggle;

// A toggle of the creator, whose animator shows whether it is on.
class DadBuilderToggleButton : public Component {
 public:
  static void describe(Type<DadBuilderToggleButton>& type);

  void onValueChanged();
  // Shows a choice that has been made elsewhere.
  void mark(bool on);

  Ref<Toggle> toggle;
  Ref<Animator> buttonAnimator;

 private:
  void onStart() override { onValueChanged(); }
};

// Opens one picker.
class PartSectionTab : public DadBuilderToggleButton, public SelectionListener {
 public:
  static void describe(Type<PartSectionTab>& type);

  void OnToggle();
  void onSelect() override;

  Ref<PartPicker> partPicker;

 private:
  void onCreate() override;
  void onUpdate() override;

  Ref<BuildADadController> badc;
};

// Beside a PartSectionTab: shows its section afresh whenever it is selected.
class ConsoleSelectable : public Component, public SelectionListener {
 public:
  void onSelect() override;
};

// One style of a part, shown on a mannequin.
class PartButton : public DadBuilderToggleButton {
 public:
  static void describe(Type<PartButton>& type);

  void Populate(PartPicker& picker, int partIndex);
  void OnToggle();
  int index() const;

  Ref<Part> targetPart;

 private:
  Ref<PartPicker> pp;
};

// One colour of a part.
class ColorButton : public DadBuilderToggleButton {
 public:
  static void describe(Type<ColorButton>& type);

  void init(PartPicker& picker, Color shown);
  void OnToggle();

  Color color;

 private:
  Ref<Image> swatch;
  Ref<PartPicker> pp;
};

// One outfit, shown on a mannequin of the dad's build.
class ClothesToggle : public DadBuilderToggleButton {
 public:
  static void describe(Type<ClothesToggle>& type);

  void init(PartPicker& picker, int outfit);
  void matchBuild();
  void SetStyle();

 private:
  Ref<Clothes> targetClothes;  // the dad's
  Ref<Clothes> clothesRef;     // the mannequin's
  Ref<PartPicker> partPicker;
};

}  // namespace mt
