#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace mt {

class Animator;
class Toggle;

// One of the bar's two tabs.
class BuildADadSubTabToggle : public Component {
 public:
  static void describe(Type<BuildADadSubTabToggle>& type);

  Ref<Toggle> toggle;

 private:
  void onUpdate() override;

  Ref<Animator> animator;
};

// With large text a picker shows its styles or its colours, and this bar switches between them.
class BuildADadSubTabs : public Component {
 public:
  using Section = std::vector<Ref<Object>>;

  static void describe(Type<BuildADadSubTabs>& type);

  // Takes over another picker, and starts on its styles.
  void SwitchSection(Section partSectionIn, Section colorSectionIn);
  // Shows styles and colours together.
  void DeactivateSubTabs() { show(true, true); }

  void PressPartTab();
  void PressColorTab();
  void SwitchToPartSection(Toggle* toggle);
  void SwitchToColorSection(Toggle* toggle);

 private:
  void onUpdate() override;
  void show(bool styles, bool colors);

  Ref<BuildADadSubTabToggle> partToggle, colorToggle;
  Section partSection, colorSection;
};

}  // namespace mt
