/*
 * Checks where UI rectangles land, in screen pixels with y going up from the bottom left. Cases
 * load a YAML tree, mostly through show(), which also steps one frame so that the layout has run.
 * When the screen or a group changes later, a step or layOutNow() must come before the children
 * are measured again.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace mt {
namespace {

using UiLayout = UiFixture;

// The pivot follows the anchor unless one is given, even if it is written first. Corner hangs by
// its top right: 800 - 10 - 100 = 690 and 600 - 20 - 50 = 530.
TEST_F(UiLayout, AnchorsFollowTheScreenWhateverTheOrderOfTheKeys) {
  show(R"(
- {name: Corner, UiRect: {at: [-10, -20], size: [100, 50], anchor: top-right}}
- {name: Pivoted, UiRect: {pivot: 0.5, anchor: bottom-left, size: 40}}
- name: Bar
  UiRect: {margins: [30, 0, 70, 0], size: [999, 80], anchor: fill-bottom}
  children:
    - name: Plain
      children: [{name: Hidden, active: false, UiRect: {anchor: [0.5, 0, 1, 1]}}])");
  expectBounds("Corner", {690, 530, 100, 50});
  expectBounds("Pivoted", {-20, -20, 40, 40});
  // On the stretched axis the margins decide, 800 - 30 - 70 = 700, and the 999 has no effect.
  expectBounds("Bar", {30, 0, 700, 80});

  screen::resize(400, 300);
  game.step();
  expectBounds("Corner", {290, 230, 100, 50});
  // Plain has no UiRect and fills Bar, so Hidden, though inactive, starts at 30 + 300 / 2 = 180.
  expectBounds("Hidden", {180, 0, 150, 80});
}

TEST_F(UiLayout, OffsetsMoveOneSideAndSizesGrowAboutThePivot) {
  show("- {name: Box, UiRect: {anchor: fill-top, margins: 100, size: 200, at: [5, -10]}}");
  UiRect& box = the<UiRect>("Box");
  EXPECT_EQ(box.offsetMin(), Vec2(105, -210));
  EXPECT_EQ(box.offsetMax(), Vec2(-95, -10));
  box.setOffsetMin({0, -300});
  expectBounds("Box", {0, 300, 705, 290});
  // The width becomes 800 - 195 = 605 about the centre at 352.5, so the left edge is 50; the top,
  // where the pivot is, stays at 590.
  box.setSizeDelta({-195, 90});
  expectBounds("Box", {50, 500, 605, 90});
}

TEST_F(UiLayout, TheKitCanvasIsWholeOnEveryShapeOfScreen) {
  scenes::loadText("- use: ui/Canvas");
  // The tighter axis sets the scale: 1024 / 1920 is below 768 / 1080, so the height grows to 768 *
  // 1920 / 1024 = 1440 units.
  for (const auto& [pixels, units] : {std::pair(Vec2(1024, 768), Vec2(1920, 1440)),
                                      {{1280, 720}, {1920, 1080}},
                                      {{2000, 900}, {2400, 1080}}}) {
    screen::resize(int(pixels.x), int(pixels.y));
    game.step();
    EXPECT_LT(glm::distance(the<UiRect>("Canvas").size(), units), 0.01f);
    expectBounds("Canvas", Rect::between({}, pixels));
  }
}

TEST_F(UiLayout, ARowSharesSpareRoomAndGivesWayToItsMinimums) {
  show(R"(
- name: Row
  UiRect: {anchor: bottom-left, size: [540, 100]}
  HorizontalLayout: {padding: 10, spacing: 10, controlWidth: true, align: top-left}
  children:
    - {name: Fixed, UiRect: {size: [100, 30]}}
    - {name: Off, active: false, UiRect: {}}
    - {name: Free, UiRect: {}, LayoutElement: {ignoreLayout: true}}
    - {name: One, UiRect: {size: 50}, LayoutElement: {preferredWidth: 100, flexibleWidth: 1}}
    - {name: Three, UiRect: {size: 50}, LayoutElement: {minWidth: 60, preferredWidth: 100, flexibleWidth: 3}})");
  // Off and Free take no slot. Padding, two gaps and Fixed leave 400 of the 540; the 200 beyond
  // the preferred widths is split 1:3.
  expectBounds("Fixed", {10, 60, 100, 30});
  expectBounds("One", {120, 40, 150, 50});
  expectBounds("Three", {280, 40, 250, 50});
  expectBounds("Free", {220, 0, 100, 100});

  the<UiRect>("Row").setWidth(270);
  game.step();
  // The 130 left lies halfway between the minimums (0 + 60) and the preferred widths (200), so
  // each gets half of its own range.
  expectBounds("One", {120, 40, 50, 50});
  expectBounds("Three", {180, 40, 80, 50});
}

TEST_F(UiLayout, AMoveByHandThatTheLayoutUndoesIsWarnedOfOnce) {
  show(R"(
- name: Row
  UiRect: {anchor: bottom-left, size: [300, 100]}
  HorizontalLayout: {padding: 10}
  children:
    - {name: Placed, UiRect: {size: 50}}
    - {name: Free, UiRect: {size: 50}, LayoutElement: {ignoreLayout: true}})");
  std::vector<std::string> warnings;
  const Subscription heard = log::written.subscribe([&](log::Level level, const std::string& line) {
    if (level == log::Level::Warning) warnings.push_back(line);
  });
  // Placed comes twice to show that its second move adds no warning.
  for (const char* path : {"Placed", "Free", "Row", "Placed"}) {
    Transform& moved = the<Transform>(path);
    moved.setLocalPosition(moved.localPosition() + Vec3(0, 7, 0));
    game.step();
  }
  expectBounds("Row", {0, 7, 300, 100});
  expectBounds("Placed", {125, 32, 50, 50});  // where the layout puts it, in the middle of the moved row
  expectBounds("Free", {125, 39, 50, 50});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("Canvas/Row/Placed: moved by hand, but the layout of Canvas/Row places it", 0),
            0u)
      << warnings[0];
}

TEST_F(UiLayout, NestedGroupsGrowWithWrappedTextInOnePass) {
  show(R"(
- name: Chat
  UiRect: {anchor: bottom-left, size: [600, 0]}
  VerticalLayout: {spacing: 5, controlWidth: true, controlHeight: true, align: right}
  ContentFitter: {height: true}
  children:
    - name: Bubble
      HorizontalLayout: {padding: 10, controlWidth: true, controlHeight: true}
      LayoutElement: {maxWidth: 220}
      children: [{name: Words, Text: {text: Hi, size: 40}}]
    - {name: Below, UiRect: {size: 20}})");
  const float width = the<Text>("Words").preferredWidth() + 20;
  expectBounds("Bubble", {600 - width, 25, width, 70});

  the<Text>("Words").text = "Measure always twice";
  ui::layOutNow();
  // Capped at 220, the words have 200 and wrap to three lines: 3 * 50 + 20 = 170.
  expectBounds("Bubble", {380, 25, 220, 170});
  expectBounds("Chat", {0, 0, 600, 195});
}

TEST_F(UiLayout, GridsAndAspectFitters) {
  show(R"(
- name: Grid
  UiRect: {anchor: top-left, size: [230, 0]}
  GridLayout: {cellSize: [100, 50], spacing: 10, align: top}
  ContentFitter: {height: true}
  children: [{name: A, UiRect: {}}, {name: B, UiRect: {}}, {name: C, UiRect: {}}]
- {name: Inside, AspectFitter: {ratio: 2}}
- {name: Around, AspectFitter: {ratio: 2, mode: cover}})");
  // Two columns make 210, centred in 230; C starts at the left of that block.
  expectBounds("Grid", {0, 490, 230, 110});
  expectBounds("B", {120, 550, 100, 50});
  expectBounds("C", {10, 490, 100, 50});
  expectBounds("Inside", {0, 100, 800, 400});
  expectBounds("Around", {-200, 0, 1200, 600});

  game.run("set GridLayout.constraint rows\nset GridLayout.count 1\nwait 0.1");
  // One row is 320 wide and overhangs evenly: -45 + 220 = 175.
  expectBounds("C", {175, 550, 100, 50});
}

}  // namespace
}  // namespace mt
