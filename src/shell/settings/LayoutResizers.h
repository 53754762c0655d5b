#pragma once

#include "engine/ui/UiRect.h"
#include "shell/settings/PlayerPrefResizer.h"

namespace mt {

// Sets the preferred height of its LayoutElement.
class ButtonResizer : public SizeTable<int> {
 public:
  ButtonResizer() : SizeTable(50, 75, 100) {}

 private:
  void UpdateSize() override;
};

// Lets its LayoutElement take spare height at the two larger scales.
class FlexLayoutElementWhenLarge : public PlayerPrefResizer {
  void UpdateSize() override;
};

struct LayoutGroupProperties {
  static void describe(Type<LayoutGroupProperties>& type);
  Edges padding;
};

struct HorizontalOrVerticalLayoutGroupProperties {
  static void describe(Type<HorizontalOrVerticalLayoutGroupProperties>& type);
  Edges padding;
  float spacing = 0;
};

using VertLayoutSize = HorizontalOrVerticalLayoutGroupProperties;

struct GridLayoutGroupProperties {
  enum class ConstraintType { Null, Flexible, FixedColumnCount, FixedRowCount };  // Null changes nothing
  friend EnumNames namesOf(ConstraintType);

  static void describe(Type<GridLayoutGroupProperties>& type);
  Edges padding;
  Vec2 cellSize{100};
  Vec2 spacing{0};
  ConstraintType constraintChange = ConstraintType::Null;
};

// Sets the padding of its row or column.
class LayoutGroupResizer : public SizeTable<LayoutGroupProperties> {
  void UpdateSize() override;
};

// Sets the padding and spacing of its row or column.
class HorizontalOrVerticalLayoutGroupResizer : public SizeTable<HorizontalOrVerticalLayoutGroupProperties> {
  void UpdateSize() override;
};

// The same for a column, with spacings that suit a list of choices.
class VerticalLayoutGroupResizer : public SizeTable<VertLayoutSize> {
 public:
  VerticalLayoutGroupResizer() : SizeTable({{}, 40.32f}, {{}, 60.48f}, {{}, 80.64f}) {}

 private:
  void UpdateSize() override;
};

// Sets the cells of its GridLayout.
class GridLayoutGroupResizer : public SizeTable<GridLayoutGroupProperties> {
  void UpdateSize() override;
};

}  // namespace mt
