#pragma once

#include "engine/text/Alignment.h"
#include "engine/ui/UiElement.h"

namespace mt {

// Places the active children of its object, in their order, from the top left.
class LayoutGroup : public UiElement {
 public:
  static void describe(Type<LayoutGroup>& type);

  float preferredWidth() const { return measure(Horizontal)->preferred; }
  float preferredHeight() const { return measure(Vertical)->preferred; }

  Edges padding;
  Alignment align;  // of the children, where room is left over

 protected:
  std::vector<UiRect*> members() const;
  Rect inner() const { return padding.inside(rect().rect()); }
  // Both count from the left or the top of the inner box.
  float alignedStart(Axis axis, float size) const;
  void place(UiRect& member, Axis axis, float distance, float size) const;
};

// A row or a column. Children keep their own size along an axis unless it is controlled or expanded.
class LineLayout : public LayoutGroup {
 public:
  static void describe(Type<LineLayout>& type);
  std::optional<Extent> measure(Axis axis) const override;
  void arrange(Axis axis) override;

  float spacing = 0;
  bool controlWidth = false, controlHeight = false;  // children get the size that they ask for
  bool expandWidth = false, expandHeight = false;    // the same, and all the room that is left over

 protected:
  explicit LineLayout(Axis along) : along_(along) {}

 private:
  struct Member {
    UiRect* rect;
    Extent extent;
  };

  std::vector<Member> measureMembers(Axis axis) const;
  Extent total(const std::vector<Member>& members, Axis axis) const;
  void arrangeAlong(const std::vector<Member>& members) const;
  void arrangeAcross(const std::vector<Member>& members, Axis axis) const;

  Axis along_;
};

// Left to right.
class HorizontalLayout final : public LineLayout {
 public:
  static void describe(Type<HorizontalLayout>& type);
  HorizontalLayout() : LineLayout(Horizontal) {}
};

// Top to bottom.
class VerticalLayout final : public LineLayout {
 public:
  static void describe(Type<VerticalLayout>& type);
  VerticalLayout() : LineLayout(Vertical) {}
};

// Equal cells, row by row.
class GridLayout final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, Columns, Rows };  // flexible: as many columns as fit
  friend EnumNames namesOf(Constraint);

  static void describe(Type<GridLayout>& type);
  std::optional<Extent> measure(Axis axis) const override;
  void arrange(Axis axis) override;

  Vec2 cellSize{100};
  Vec2 spacing;
  Constraint constraint = Constraint::Flexible;
  int count = 2;  // of the columns or rows that are fixed

 private:
  int columnsFor(int cells) const;
  float span(Axis axis, int cells) const;
};

}  // namespace mt
