/*
 * Copies the values for the current text size into a layout component on the same object.
 * PlayerPrefResizer calls UpdateSize on creation, on enabling and when the size changes, and
 * currentSize picks the entry from the table. Values are assigned outright, so running an update
 * twice gives the same result.
 */
#include "shell/settings/LayoutResizers.h"

#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"

namespace mt {
namespace {

// Serves rows and columns alike, since a VerticalLayout can be passed as a LineLayout.
void apply(const HorizontalOrVerticalLayoutGroupProperties& size, LineLayout& layout) {
  layout.padding = size.padding;
  layout.spacing = size.spacing;
}

}  // namespace

REGISTER_COMPONENT(ButtonResizer);
REGISTER_COMPONENT(FlexLayoutElementWhenLarge);
REGISTER_COMPONENT(LayoutGroupResizer);
REGISTER_COMPONENT(HorizontalOrVerticalLayoutGroupResizer);
REGISTER_COMPONENT(VerticalLayoutGroupResizer);
REGISTER_COMPONENT(GridLayoutGroupResizer);

void LayoutGroupProperties::describe(Type<LayoutGroupProperties>& type) {
  type.field("padding", &LayoutGroupProperties::padding);
}

// This also describes VertLayoutSize, which is another name for the same type.
void HorizontalOrVerticalLayoutGroupProperties::describe(
    Type<HorizontalOrVerticalLayoutGroupProperties>& type) {
  type.field("padding", &HorizontalOrVerticalLayoutGroupProperties::padding)
      .field("spacing", &HorizontalOrVerticalLayoutGroupProperties::spacing);
}

EnumNames namesOf(GridLayoutGroupProperties::ConstraintType) {
  using enum GridLayoutGroupProperties::ConstraintType;
  return {{"Null", Null},
          {"Flexible", Flexible},
          {"FixedColumnCount", FixedColumnCount},
          {"FixedRowCount", FixedRowCount}};
}

void GridLayoutGroupProperties::describe(Type<GridLayoutGroupProperties>& type) {
  type.field("padding", &GridLayoutGroupProperties::padding)
      .field("cellSize", &GridLayoutGroupProperties::cellSize)
      .field("spacing", &GridLayoutGroupProperties::spacing)
      .field("constraintChange", &GridLayoutGroupProperties::constraintChange);
}

// With the default table the height is 50, 75 or 100; the object needs a LayoutElement.
void ButtonResizer::UpdateSize() { object().get<LayoutElement>()->preferredHeight = float(currentSize()); }

void FlexLayoutElementWhenLarge::UpdateSize() {
  // Zero at MEDIUM means no share of spare height; LARGE and XTRA both give 1.
  object().get<LayoutElement>()->flexibleHeight = sizeScaleUniversal() == SizeScale::MEDIUM ? 0 : 1;
}

// Spacing stays as the layout has it, unlike in the two resizers that go through apply.
void LayoutGroupResizer::UpdateSize() { object().get<LineLayout>()->padding = currentSize().padding; }

void HorizontalOrVerticalLayoutGroupResizer::UpdateSize() {
  apply(currentSize(), *object().get<LineLayout>());
}

void VerticalLayoutGroupResizer::UpdateSize() { apply(currentSize(), *object().get<VerticalLayout>()); }

void GridLayoutGroupResizer::UpdateSize() {
  using enum GridLayoutGroupProperties::ConstraintType;
  const GridLayoutGroupProperties size = currentSize();
  GridLayout& grid = *object().get<GridLayout>();
  grid.padding = size.padding;
  grid.cellSize = size.cellSize;
  grid.spacing = size.spacing;
  // Null matches none of these three tests, so the grid keeps its constraint. That includes one
  // set by an earlier scale: going from FixedRowCount to Null leaves it on rows.
  if (size.constraintChange == Flexible) grid.constraint = GridLayout::Constraint::Flexible;
  if (size.constraintChange == FixedColumnCount) grid.constraint = GridLayout::Constraint::Columns;
  if (size.constraintChange == FixedRowCount) grid.constraint = GridLayout::Constraint::Rows;
}

}  // namespace mt
