/*
 * Tests which parts of the screen are drawn again after a change. A test records the scene as a
 * summary, makes one change, runs a frame, records again and passes both summaries to
 * damageBetween. The rectangles that come back are then probed at chosen pixels: some must be
 * covered, others must not.
 */
#include <gmock/gmock.h>

#include "Drawing.h"
#include "engine/render/Camera.h"
#include "engine/render/Damage.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Views.h"

namespace mt {
namespace {

FrameSummary recorded() {
  DrawFrame frame;
  recordScene(frame);
  return summarise(frame);
}

// False for an empty list, so a frame without damage covers no pixel.
bool covers(const std::vector<Rect>& rects, Vec2 pixel) {
  return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.contains(pixel); });
}

// Ten pixels to a unit: A stands at pixels 40 to 60 across, B at 140 to 160.
TEST_F(Drawing, DamageCoversWhatChangedAndNoMore) {
  write("shaders/stripes.glsl", "uniform vec4 _Color1;\nvec4 shade(vec2 uv) { return _Color1; }");
  write("materials/Stripes.yaml", "shader: stripes");
  loadFlat(R"(
- {name: A, position: [5, 5], SpriteRenderer: {size: 2, color: coral}}
- {name: B, position: [15, 5], SpriteRenderer: {size: 2, color: teal, material: Stripes}}
- {name: C, position: [10, 8], SpriteRenderer: {size: 1, color: gold, enabled: false}})");
  const auto a = findObject("A");
  struct Case {
    const char* change;
    std::function<void()> make;
    std::vector<Vec2> changed;  // pixels that must be drawn again
    bool whole = false;
  };
  // The cases share one scene and run in order, each on what the last one left. So when A grows to
  // 3 units it is already a pixel to the right; its height goes from 40 to 60 to 35 to 65, which
  // is why (50, 64) is new. The resize comes last, as it changes the screen for whatever follows.
  const std::vector<Case> cases = {
      {"nothing", [] {}, {}},
      {"a move by a pixel",
       [&] {
         // A tenth of a unit is one pixel: column 40 is uncovered and column 60 is newly filled.
         a->transform().translate({0.1f, 0, 0});
       },
       {{40.5f, 50}, {60.5f, 50}}},
      {"a colour", [&] { a->get<SpriteRenderer>()->color = colors::gold; }, {{50, 50}}},
      {"a size", [&] { a->get<SpriteRenderer>()->size = Vec2(3); }, {{50, 64}}},
      {"a hidden sprite", [&] { a->setActive(false); }, {{50, 50}}},
      {"a shown sprite", [] { findObject("C")->get<SpriteRenderer>()->setEnabled(true); }, {{100, 80}}},
      {"a material's property",
       [] { findObject("B")->get<SpriteRenderer>()->ownMaterial()->setColor("_Color1", colors::gold); },
       {{150, 50}}},
      {"a camera move",
       [] {
         findFirst<Camera>()->transform().translate({0.5f, 0, 0});
       },
       {},
       true},
      {"a resize", [] { screen::resize(220, 100); }, {}, true},
  };
  for (const Case& test : cases) {
    // Taken anew for each case, so that earlier changes do not count as damage.
    const FrameSummary before = recorded();
    test.make();
    run(1);
    const Damage damage = damageBetween(before, recorded(), screen::size());
    const std::vector<Rect>& rects = damage.rects;
    // Compared as a std::string, since two const char* would be compared by address.
    const bool touchesB = test.change == std::string("a material's property");
    EXPECT_LE(rects.size(), std::size_t(maxDamageRects)) << test.change;
    // Damage is expected unless the case lists no pixels and is not whole, which holds for
    // "nothing" alone.
    EXPECT_EQ(rects.empty(), test.changed.empty() && !test.whole) << test.change;
    for (const Vec2& pixel : test.changed) EXPECT_TRUE(covers(rects, pixel)) << test.change;
    if (test.whole) {
      // A camera move or a resize affects every pixel, so one rectangle the size of the screen is
      // wanted.
      EXPECT_THAT(rects, testing::ElementsAre(Rect::between({}, screen::size()))) << test.change;
    } else {
      // Far from whatever changed.
      EXPECT_FALSE(covers(rects, {10, 10})) << test.change;
      EXPECT_EQ(covers(rects, {150, 50}), touchesB) << test.change;
    }
  }
}

// A change to the backdrop, which fills the screen, with a square over the middle half of it.
TEST_F(Drawing, AChangeHiddenByWhatIsDrawnOpaqueOverItIsNotDrawnAgain) {
  // Where hides is true, the square is opaque and on top, so a change behind it needs no drawing
  // there.
  const struct {
    const char* square;
    bool hides;
    bool unreadable = false;
  } cases[] = {
      {"color: gold", true},
      {"color: [1, 0.8, 0, 0.5]", false},        // see-through
      {"color: gold, sortingOrder: -1", false},  // under the backdrop
      {"sprite: Image/solid", true},
      {"sprite: Image/holed", false},          // a texel in a corner is clear
      {"sprite: Image/damaged", false, true},  // its size is known, its texels are not
  };
  Bitmap picture(16, 16, Pixel::from(colors::gold));
  write("cooked/Image/solid.png", encodePng(picture));
  // Has to come after solid.png is written: the clear texel belongs in the two pictures encoded
  // below.
  picture.at(15, 15).a = 0;
  write("cooked/Image/holed.png", encodePng(picture));
  // The 20 bytes are the end chunk (12), the checksum of the pixel data (4) and the last 4 bytes
  // of that data. The header at the front survives, and with it the size.
  write("cooked/Image/damaged.png", encodePng(picture).substr(0, encodePng(picture).size() - 20));
  write("shaders/paint.glsl", "uniform vec4 _Color1;\nvec4 shade(vec2 uv) { return _Color1; }");
  write("materials/Paint.yaml", "shader: paint");
  for (const auto& test : cases) {
    // Painted by a shader, so that it is drawn apart from the square.
    loadFlat(fmt::format(R"(
- {{name: Backdrop, position: [10, 5], SpriteRenderer: {{size: [20, 10], material: Paint}}}}
- {{name: Square, position: [10, 5], SpriteRenderer: {{size: [10, 10], {}}}}})",
                         test.square));
    screen::capture();  // what is opaque in a texture is known once it has been drawn
    const FrameSummary before = recorded();
    findObject("Backdrop")->get<SpriteRenderer>()->ownMaterial()->setColor("_Color1", colors::coral);
    run(1);
    const std::vector<Rect> rects = damageBetween(before, recorded(), screen::size()).rects;
    // The backdrop spans 0 to 200 and the square 50 to 150, so both these pixels show bare
    // backdrop and must be drawn again in every case.
    EXPECT_TRUE(covers(rects, {20, 50}) && covers(rects, {180, 50})) << test.square;
    EXPECT_NE(covers(rects, {100, 50}), test.hides) << test.square;
    // Just inside the square's corner at (50, 0): the part left out has to reach the square's
    // edges, not just surround its middle.
    EXPECT_NE(covers(rects, {52, 2}), test.hides) << test.square;
    if (test.unreadable) {
      // Taking the expected error keeps it from failing the test.
      EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("damaged.png")));
    }
  }
}

}  // namespace
}  // namespace mt
