/*
 * Arranges the children of an object in a line or a grid, one axis at a time. Both kinds first
 * gather their members, then work out the extent of the whole, which measure reports with padding
 * added and arrange uses to find the aligned start. Nothing is kept between calls: sizes are
 * measured again for each axis, and nested groups are asked in turn through measureRect. Distances
 * run from the left or the top until place turns them into coordinates.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Layout.h"

namespace mt {
namespace {

// 7 by 3 gives 3. The divisor has to be positive, which the callers see to.
int divideRoundingUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void LayoutGroup::describe(Type<LayoutGroup>& type) {
  type.field("padding", &LayoutGroup::padding).field("align", &LayoutGroup::align);
}

// Measuring and arranging both go through here, so a child that is inactive, doomed, without a
// rectangle or told to ignore layout takes up no room and leaves no gap.
std::vector<UiRect*> LayoutGroup::members() const {
  std::vector<UiRect*> found;
  found.reserve(transform().children().size());
  for (const Transform* child : transform().children()) {
    const Object& candidate = child->object();
    UiRect* rect = candidate.activeSelf() && !candidate.doomed() ? UiRect::of(candidate) : nullptr;
    if (!rect) continue;
    const LayoutElement* wishes = LayoutElement::of(*rect);
    if (!wishes || !wishes->ignoreLayout) found.push_back(rect);
  }
  return found;
}

// Room of 300 and a size of 200 with align.x at 0.5 start at 50. A size larger than the room gives
// a negative start, so the overflow is shared out by the alignment as well.
float LayoutGroup::alignedStart(Axis axis, float size) const {
  return (inner().size()[axis] - size) * (axis == Horizontal ? align.x : 1 - align.y);
}

// Coordinates grow upwards, so a vertical distance is taken from the top edge: in a box from 0 to
// 300, a distance of 20 and a size of 50 put the lower edge at 230.
void LayoutGroup::place(UiRect& member, Axis axis, float distance, float size) const {
  member.place(axis, axis == Horizontal ? inner().x + distance : inner().max().y - distance - size, size);
}

void LineLayout::describe(Type<LineLayout>& type) {
  type.inherit<LayoutGroup>()
      .field("spacing", &LineLayout::spacing)
      .field("controlWidth", &LineLayout::controlWidth)
      .field("controlHeight", &LineLayout::controlHeight)
      .field("expandWidth", &LineLayout::expandWidth)
      .field("expandHeight", &LineLayout::expandHeight);
}

std::vector<LineLayout::Member> LineLayout::measureMembers(Axis axis) const {
  const bool expands = axis == Horizontal ? expandWidth : expandHeight;
  const bool controls = expands || (axis == Horizontal ? controlWidth : controlHeight);
  std::vector<Member> measured;
  measured.reserve(transform().children().size());
  for (UiRect* member : members()) {
    // The walk down the tree reaches the members after this group, so their fitters have to run
    // now for the size read below to be current.
    if (!controls) fitRect(*member, axis);
    const float size = member->size()[axis];
    Extent extent = controls ? measureRect(*member, axis) : Extent{size, size};
    // Expanding gives a share of the spare room even to members that ask for none; larger shares
    // stand.
    if (expands) extent.flexible = std::max(extent.flexible, 1.f);
    measured.push_back({member, extent});
  }
  return measured;
}

Extent LineLayout::total(const std::vector<Member>& members, Axis axis) const {
  const auto combine = [this, axis](float a, float b) { return axis == along_ ? a + b : std::max(a, b); };
  // Three members have two gaps. An empty list is kept out because its unsigned size less one
  // would wrap around to a huge number.
  const float gaps = axis == along_ && !members.empty() ? spacing * float(members.size() - 1) : 0;
  Extent sum{gaps, gaps};
  for (const auto& [rect, extent] : members) {
    sum = {combine(sum.min, extent.min), combine(sum.preferred, extent.preferred),
           combine(sum.flexible, extent.flexible)};
  }
  return sum;
}

std::optional<Extent> LineLayout::measure(Axis axis) const {
  const Extent sum = total(measureMembers(axis), axis);
  return Extent{sum.min + padding.total()[axis], sum.preferred + padding.total()[axis], sum.flexible};
}

void LineLayout::arrange(Axis axis) {
  axis == along_ ? arrangeAlong(measureMembers(axis)) : arrangeAcross(measureMembers(axis), axis);
}

// Short of room, all members give way by the same fraction between minimum and preferred: two of
// {50, 100} with spacing 10 in a room of 160 get 75 each. Spare room is split by flexibility: two
// fixed at 100 with shares 1 and 3 in a room of 250 get 110 and 130.
void LineLayout::arrangeAlong(const std::vector<Member>& members) const {
  const Extent sum = total(members, along_);
  const float room = inner().size()[along_];
  // Where minimum and preferred are equal there is no range to measure the room against, so the
  // full size is granted.
  const float granted = sum.preferred > sum.min ? inverseLerp(sum.min, sum.preferred, room) : 1;
  const float spare = sum.flexible > 0 ? std::max(0.f, room - sum.preferred) : 0;
  float distance = alignedStart(along_, lerp(sum.min, sum.preferred, granted) + spare);
  for (const auto& [rect, extent] : members) {
    float size = lerp(extent.min, extent.preferred, granted);
    if (spare > 0) size += spare * extent.flexible / sum.flexible;
    place(*rect, along_, distance, size);
    distance += size + spacing;
  }
}

void LineLayout::arrangeAcross(const std::vector<Member>& members, Axis axis) const {
  const float room = inner().size()[axis];
  for (const auto& [rect, extent] : members) {
    // The minimum holds even where it overflows: in a room of 80, a member of {90, 100} gets 90.
    const float size = extent.flexible > 0 ? room : std::max(extent.min, std::min(room, extent.preferred));
    place(*rect, axis, alignedStart(axis, size), size);
  }
}

REGISTER_COMPONENT(HorizontalLayout);

void HorizontalLayout::describe(Type<HorizontalLayout>& type) { type.inherit<LineLayout>(); }

REGISTER_COMPONENT(VerticalLayout);

void VerticalLayout::describe(Type<VerticalLayout>& type) { type.inherit<LineLayout>(); }

REGISTER_COMPONENT(GridLayout);

EnumNames namesOf(GridLayout::Constraint) {
  using enum GridLayout::Constraint;
  return {{"flexible", Flexible}, {"columns", Columns}, {"rows", Rows}};
}

void GridLayout::describe(Type<GridLayout>& type) {
  type.inherit<LayoutGroup>()
      .field("cellSize", &GridLayout::cellSize)
      .field("spacing", &GridLayout::spacing)
      .field("constraint", &GridLayout::constraint)
      .field("count", &GridLayout::count);
}

int GridLayout::columnsFor(int cells) const {
  constexpr float tolerance = 0.01f;
  int columns = count;
  if (constraint == Constraint::Rows) columns = divideRoundingUp(cells, std::max(count, 1));
  if (constraint == Constraint::Flexible) {
    // The last column needs no spacing after it, so one is added to the width: 320 holds three
    // cells of 100 spaced by 10, as 330 / 110. The tolerance keeps rounding from losing a column
    // that just fits.
    columns = int((inner().width + spacing.x + tolerance) / std::max(cellSize.x + spacing.x, 1.f));
  }
  // At least one column, since the callers divide by this, and no more than there are cells, so
  // that a short single row is aligned by what it holds.
  return std::max(std::min(columns, cells), 1);
}

float GridLayout::span(Axis axis, int cells) const {
  const int columns = columnsFor(cells);
  const int lines = axis == Horizontal ? columns : divideRoundingUp(cells, columns);
  // Three lines of 100 spaced by 10 span 320. Without the test for zero, an empty grid would claim
  // a column's width, and a height of minus the spacing.
  return cells == 0 ? 0 : float(lines) * (cellSize + spacing)[axis] - spacing[axis];
}

std::optional<Extent> GridLayout::measure(Axis axis) const {
  const float size = span(axis, int(members().size())) + padding.total()[axis];
  // A flexible grid can shrink to one column and takes spare width. Its preferred width follows
  // from the columns that fit now, and its height does too, so widths have to be settled before
  // heights.
  if (axis == Horizontal && constraint == Constraint::Flexible)
    return Extent{cellSize.x + padding.total().x, size, 1};
  return Extent{size, size};
}

void GridLayout::arrange(Axis axis) {
  const std::vector<UiRect*> cells = members();
  const int cellCount = int(cells.size());
  const int columns = columnsFor(cellCount);
  const float start = alignedStart(axis, span(axis, cellCount));
  for (int i = 0; i < cellCount; ++i) {
    // With three columns, cell 4 falls in column 1 and row 1, counted from 0.
    const int line = axis == Horizontal ? i % columns : i / columns;
    place(*cells[i], axis, start + float(line) * (cellSize + spacing)[axis], cellSize[axis]);
  }
}

}  // namespace mt
