/*
 * Checks what the UI really draws, by sampling captured pictures, reading recorded vertices and
 * counting glyphs in the atlas. Most scenes lay their objects over whitePage, so that a white
 * pixel means nothing else was drawn there. The motion tests step the game frame by frame and
 * compare the place shown with the true one from screenBounds(). Positions are in pixels of an 800
 * by 600 screen, with y growing upwards.
 */
#include <gmock/gmock.h>

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/DrawFrame.h"
#include "engine/render/Screen.h"
#include "engine/render/Views.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace mt {
namespace {

using UiDrawing = UiFixture;

const std::string whitePage = "- {name: Page, Image: {}}\n";

// Counts exact matches only, so blended edge pixels are left out.
int count(const Bitmap& picture, Color color) {
  return int(std::ranges::count(picture.pixels, Pixel::from(color)));
}

// The lowest corner of what is drawn in that colour, in screen pixels: where the picture shows it.
float shownBottom(Color color) {
  // Reads the recorded vertices, since a captured picture could not tell fractions of a pixel. The
  // result stays infinite when nothing has that colour.
  DrawFrame frame;
  recordScene(frame);
  float bottom = INFINITY;
  for (const Vertex& vertex : frame.vertices) {
    if (vertex.color == Pixel::from(color)) bottom = std::min(bottom, vertex.position.y);
  }
  return bottom;
}

void expectColors(std::initializer_list<std::tuple<int, int, Color>> expected) {
  // One capture serves all the points. The 0.02 allowed below is about 5 steps of 255, room for
  // rounding in blends; alpha is not compared.
  const Bitmap picture = screen::capture();
  for (const auto& [x, y, color] : expected) {
    const Color seen = picture.at(x, y).color();
    EXPECT_LT(glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(color.r, color.g, color.b)), 0.02f)
        << x << ", " << y << " is " << toValue(seen).json();
  }
}

TEST_F(UiDrawing, GroupsFadeMasksClipAndInnerCanvasesSort) {
  using namespace colors;
  show(whitePage + R"(
- name: Faded
  CanvasGroup: {alpha: 0.5}
  children: [{name: A, UiRect: {anchor: bottom-left}, Image: {color: black}}]
- name: Window
  UiRect: {anchor: top-left}
  Mask: {}
  children: [{name: B, UiRect: {size: 300}, Image: {color: teal}}]
- name: Porthole
  UiRect: {anchor: top-right}
  Image: {sprite: Image/UI/circle}
  Mask: {}
  children: [{name: C, UiRect: {size: 300}, Image: {color: coral}}]
- {name: Raised, UiRect: {}, Canvas: {overrideSorting: true, sortingOrder: 1}, Image: {color: gold}}
- {name: Later, UiRect: {size: 200}, Image: {color: ink}})");
  // B and C are 300 wide but cut to parents 100 wide: x 105 is white beside Window, and the corner
  // at 705, 505 lies outside Porthole's circle. Black at half alpha over white gives 0.5. Raised
  // comes before Later yet covers it, by its sorting order.
  expectColors({{50, 50, {0.5f, 0.5f, 0.5f}},
                {95, 505, teal},
                {105, 505, white},
                {750, 550, coral},
                {705, 505, white},
                {400, 300, gold},
                {480, 300, ink}});
  // Hits follow what is drawn: where B is masked off, the pointer reaches Page.
  EXPECT_EQ(ui::hitAt({400, 300})->name, "Raised");
  EXPECT_EQ(ui::hitAt({95, 505})->name, "B");
  EXPECT_EQ(ui::hitAt({105, 505})->name, "Page");
}

TEST_F(UiDrawing, ImagesFillKeepTheirShapeAndCastShadows) {
  using namespace colors;
  show(whitePage + R"(
- {name: Bar, UiRect: {anchor: bottom-left}, Image: {color: teal, fill: 0.3, fillFrom: right}}
- {name: Pie, UiRect: {anchor: top-left}, Image: {color: teal, fill: 0.625, fillFrom: clockwise}}
- {name: Disc, UiRect: {size: [400, 100]}, Image: {sprite: Image/UI/circle, color: teal, fit: contain}}
- name: Pill
  UiRect: {anchor: top-right, size: [300, 60]}
  Image: {sprite: Image/UI/pill, color: teal, shadow: 10, shadowColor: black})");
  // Bar is filled from x 70 to 100. Pie covers 225 degrees clockwise from the top, about its
  // centre at 50, 550: the point 40, 510 lies at 194 degrees and is filled, while 10, 540 at 256
  // is not. Disc keeps a circle 100 wide, x 350 to 450, in its 400-wide box. Pill ends at y 540,
  // so 535 shows its shadow.
  expectColors({{65, 50, white},
                {75, 50, teal},
                {90, 590, teal},
                {40, 510, teal},
                {10, 540, white},
                {40, 590, white},
                {445, 300, teal},
                {455, 300, white},
                {530, 597, teal},
                {504, 596, white},
                {650, 535, black}});
}

TEST_F(UiDrawing, SlowMotionChangesThePictureOnlyByWholePixelsAndKeepsItsTiming) {
  // A quarter of a pixel off the grid, so that a place held on whole pixels differs from the true one.
  const std::string square = "{name: Square, UiRect: {size: 20, at: [0, 0.25]}, Image: {color: coral}";
  struct Case {
    const char* motion;
    std::string yaml;
    std::function<void(Transform&)> start;
    int frames;  // while it moves
    // Slow motion is held on whole pixels; other motion is drawn where it truly is.
    bool slow;
    // False for the nod, which gets no check at rest.
    bool stops = true;
  };
  const std::vector<Case> cases = {
      // Two thirds of a unit a pixel, as at 1280x720: it swings by 5.33 pixels, turning off the grid, and
      // half a frame late, so that two frames stand as high at the top.
      {"the prompt's nod, one period",
       "- {name: Small, scale: [0.6667, 0.6667, 1], children: [" + square +
           ", Animator: {animation: story/Nod}}]}",
       [](Transform& moved) { moved.object().get<Animator>()->playFrom("Nodding", Driver::frameTime / 2); },
       54, true, false},
      {"a slow slide that stops off the grid", "- " + square + "}",
       [](Transform& moved) { tween::moveLocalAxis(moved, Vertical, moved.localPosition().y + 10.3f, 2); },
       115, true},
      {"a swipe", "- " + square + "}",
       [](Transform& moved) { tween::moveLocalAxis(moved, Vertical, moved.localPosition().y + 250, 0.5f); },
       28, false},
  };
  for (const Case& test : cases) {
    show(whitePage + test.yaml);
    test.start(findObject("Square")->transform());
    float start = NAN, last = NAN;
    for (int frame = 0; frame < test.frames; ++frame) {
      const int pictures = screen::picturesDrawn();
      screen::drawAndWait();
      const float shown = shownBottom(colors::coral);
      const float truth = the<UiRect>("Square").screenBounds().y;
      if (frame == 0) start = shown;
      const std::string where = fmt::format("{}: frame {} shows {} for {}", test.motion, frame, shown, truth);
      if (test.slow) {
        EXPECT_LE(std::abs(shown - truth), 0.501f) << where;
        // Steps are whole pixels counted from the first frame's place, not from the screen's grid.
        EXPECT_NEAR(shown - start, std::round(shown - start), 1e-3f) << where;
        if (frame > 0) {
          // A new picture is drawn exactly when the square has moved; frame 0 has no earlier place
          // to compare.
          EXPECT_EQ(screen::picturesDrawn() > pictures, shown != last) << where;
        }
      } else {
        EXPECT_NEAR(shown, truth, 1e-3f) << where;
        EXPECT_GT(screen::picturesDrawn(), pictures) << where;
      }
      last = shown;
      game.step();
    }
    if (!test.stops) continue;
    // Gives the hold time to let go: at rest the square must stand at its true place, fraction
    // included.
    for (int frame = 0; frame < 30; ++frame) {
      screen::drawAndWait();
      game.step();
    }
    screen::drawAndWait();
    EXPECT_NEAR(shownBottom(colors::coral), the<UiRect>("Square").screenBounds().y, 1e-3f)
        << test.motion << " at rest";
  }
}

TEST_F(UiDrawing, WhatASlowlyMovingControlHoldsItsChildrenFollow) {
  // The child shows a third of the way into the slide, when its parent's place is a fraction of a pixel off
  // the one where its hold began.
  show(whitePage + R"(
- name: Square
  UiRect: {size: 20, at: [0, 0.25]}
  Image: {color: coral}
  children:
    - {name: Inner, active: false, UiRect: {size: 6, at: [0, 3.6]}, Image: {color: teal}})");
  Transform& square = findObject("Square")->transform();
  tween::moveLocalAxis(square, Vertical, square.localPosition().y + 10.3f, 2);
  for (int frame = 0; frame < 110; ++frame) {
    // Switched on before the draw, so the first frame that shows Inner is compared too.
    if (frame == 37) findObject("Inner", Search::IncludeInactive)->setActive(true);
    screen::drawAndWait();
    if (frame >= 37) {
      // The true gap between the two. Rounding each on its own would make the drawn gap change as
      // they move.
      const float truth = the<UiRect>("Inner").screenBounds().y - the<UiRect>("Square").screenBounds().y;
      EXPECT_NEAR(shownBottom(colors::teal) - shownBottom(colors::coral), truth, 1e-3f) << "frame " << frame;
    }
    game.step();
  }
}

TEST_F(UiDrawing, TextIsRasterisedOnlyWhenDrawnAndStaysSharpWhenMagnified) {
  show(whitePage + "- {name: Word, Text: {text: H<em>H</em>, size: 20, visibleCharacters: 1}}");
  // Must come before the first capture, since drawing is what fills the atlas.
  EXPECT_EQ(glyphAtlas::glyphCount(), 0);
  EXPECT_EQ(count(screen::capture(), colors::coral), 0);

  the<Text>("Word").visibleCharacters = -1;
  findObject("Word")->transform().setLocalScale(Vec3(10));
  game.step(2);
  const Bitmap picture = screen::capture();
  // Solid pixels have exactly one of the two letter colours; blurred ones are the rest that isn't
  // white, the blended edges. Both letters are an H, so coral makes up about half of solid. A
  // glyph made for size 20 and stretched tenfold would have broad blurred edges.
  const int solid = count(picture, colors::ink) + count(picture, colors::coral);
  const int blurred = int(picture.pixels.size()) - solid - count(picture, colors::white);
  EXPECT_NEAR(count(picture, colors::coral), solid / 2, solid / 20);
  EXPECT_GT(solid, 6 * blurred);
}

TEST_F(UiDrawing, ZoomingTextDoesNotFloodTheAtlas) {
  show("- {name: Word, Text: {text: H, size: 20}}");
  for (int frame = 0; frame < 40; ++frame) {
    // The 40 scales run from 1 to 1.975, yet at most 6 glyphs may result, so nearby sizes have to
    // share one.
    findObject("Word")->transform().setLocalScale(Vec3(1 + float(frame) / 40));
    game.step();
    screen::capture();
  }
  EXPECT_LE(glyphAtlas::glyphCount(), 6);
}

TEST_F(UiDrawing, AButtonShowsHoverPressAndFocusEachInItsOwnWay) {
  show(whitePage + "- {use: ui/Button, Button: {autoSelect: true}}");
  std::vector<Bitmap> looks;
  for (const char* step : {"point 0.1 0.1", "point Button", "hold mouse Button", "release mouse\nkey Up"}) {
    game.run(step);
    game.wait(0.3f);
    const Bitmap look = screen::capture();
    // Compared with all the earlier looks, so the four must differ from one another.
    EXPECT_EQ(std::ranges::count(looks, look), 0) << step;
    looks.push_back(look);
  }
  EXPECT_EQ(looks[0].at(400, 359), Pixel::from(colors::white));
  EXPECT_EQ(looks[3].at(400, 359), Pixel::from(colors::gold));
}

TEST_F(UiDrawing, OnlyWhatAPlayerCouldReadCountsAsVisible) {
  show(R"(
- {name: A, Text: {text: <b>Typed</b> so far, visibleCharacters: 5}}
- {name: B, Text: {text: Faded}, CanvasGroup: {alpha: 0}}
- {name: C, Text: {text: Away}, UiRect: {at: [900, 0]}}
- {name: D, Text: {text: Squashed}, scale: 0}
- {name: E, Text: {text: Off}, Canvas: {enabled: false}}
- {name: F, UiRect: {}, Mask: {}, children: [{name: G, Text: {text: Clipped}, UiRect: {at: [0, 200]}}]})",
       R"(
- {name: Camera, Camera: {}}
- {name: Ahead, position: [0, 0, 5], WorldText: {text: Ahead}}
- {name: Behind, position: [0, 0, -5], WorldText: {text: Behind}})");
  // A counts for its five visible characters, without tags. C lies 900 units from the centre of an
  // 800-wide screen, G sits outside F's mask, and Behind is at the camera's back.
  EXPECT_THAT(visibleTexts(), testing::ElementsAre("Typed", "Ahead"));
}

}  // namespace
}  // namespace mt
