/*
 * Checks how layouts and pictures adapt to the screen: safe areas around a cutout, bars and
 * scaling by aspect ratio, texture size by quality level, and the ScreenRescaler. The tests resize
 * one running game several times and compare the resulting rectangles, so values must be worked
 * out afresh and not built upon the last ones. A short wait or step after a change lets the
 * scene's components react before they are read.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "narrative/NarrativeSeams.h"
#include "playtest/Driver.h"
#include "shell/screen/GraphicsQuality.h"
#include "shell/screen/ScreenRescaler.h"

namespace mt {
namespace {

UiRect& rectOf(std::string_view path) { return *findObject(path)->get<UiRect>(); }

// Compares the two opposite corners, each within 0.01. That suits both pixels and viewport
// fractions, so 0.0556 can stand for one eighteenth.
MATCHER_P(IsRect, wanted, "") {
  *result_listener << fmt::format("it is {} {} {} {}", arg.x, arg.y, arg.width, arg.height);
  return glm::distance(arg.min(), wanted.min()) < 0.01f && glm::distance(arg.max(), wanted.max()) < 0.01f;
}

TEST(SafeArea, ElementsKeepClearOfACutOutAndReturnWhenItGoes) {
  Driver game({.scene = "SettingsWorkshop", .width = 1200, .height = 540});
  game.run("cutout 60 10 0 20 \n wait 0.1");
  // The margins are left, bottom, right and top: 1200 - 60 - 0 = 1140 wide and 540 - 10 - 20 = 510
  // high.
  EXPECT_THAT(rectOf("SafeArea").screenBounds(), IsRect(Rect{60, 10, 1140, 510}));
  // The canvas has two units per pixel here, so 60 pixels on the left move Corner from 30 to 150,
  // and 20 at the top from -30 to -70.
  EXPECT_EQ(rectOf("Corner").anchoredPosition(), Vec2(150, -70));
  EXPECT_NEAR(rectOf("Shrinking").transform().localScale().x, 510.f / 540, 1e-4f);
  EXPECT_FALSE(findObject("Notch"));

  game.run("call LetterboxBehavior.moveOffScreen \n wait 1");
  // The Drawer has to start at the screen's own edge, not at the safe area's 60.
  EXPECT_EQ(rectOf("Drawer").screenBounds().x, 0);

  game.run("call LetterboxBehavior.resetPosition \n cutout 0 0 0 0 \n resize 1024x768 \n wait 1");
  EXPECT_THAT(rectOf("SafeArea").screenBounds(), IsRect(Rect{0, 0, 1024, 768}));
  EXPECT_EQ(rectOf("Corner").anchoredPosition(), Vec2(30, -30));
  EXPECT_EQ(rectOf("Drawer").anchoredPosition(), Vec2(0));
}

TEST(SafeArea, DoesNothingWithoutACanvas) {
  Driver game({.scene = ""});
  scenes::loadText(
      "- {name: Loose, SafeAreaRectResizer: {}, SafeAreaScaler: {}, SafeAreaRepositioner: {moveX: true}}");
  // Read before the cutout comes, as the test is that neither it nor the forced layout below
  // changes them.
  const Vec2 offsetMin = rectOf("Loose").offsetMin(), offsetMax = rectOf("Loose").offsetMax();
  game.run("cutout 100 40 30 20");
  rectOf("Loose").layOut();
  EXPECT_EQ(rectOf("Loose").transform().localScale(), Vec3(1));
  EXPECT_EQ(rectOf("Loose").offsetMin(), offsetMin);
  EXPECT_EQ(rectOf("Loose").offsetMax(), offsetMax);
}

TEST(AspectRatio, BarsFollowTheWindowAndDoNotPileUp) {
  Driver game({.scene = "AspectWorkshop"});
  // The picture stays 16:9. In 2400x1080 it is 1920 wide, 0.8 of the window with bars of 0.1. In a
  // 4:3 window it is 0.75 high, and the reference height grows to 1080 / 0.75 = 1440. The second
  // 4:3 size and the return to 16:9 show that nothing adds up.
  for (const auto& [size, viewport, referenceHeight] : {std::tuple("2400x1080", Rect{0.1f, 0, 0.8f, 1}, 1080),
                                                        {"2048x1536", {0, 0.125f, 1, 0.75f}, 1440},
                                                        {"1024x768", {0, 0.125f, 1, 0.75f}, 1440},
                                                        {"1280x720", {0, 0, 1, 1}, 1080}}) {
    game.run(fmt::format("resize {} \n wait 0.1", size));
    EXPECT_THAT(Camera::main()->viewport, IsRect(viewport)) << size;
    EXPECT_NEAR(findFirst<CanvasScaler>()->reference.y, referenceHeight, 0.1f) << size;
  }
}

TEST(AspectRatio, ObjectsFollowThePicturesShape) {
  Driver game({.scene = "AspectWorkshop"});
  // With its bars the picture would keep one shape in any window; switched off, it takes the
  // window's shape.
  game.run("set CameraAspectRatioController.enabled false");
  // Star moves from 4 at 4:3 to 7 at 16:9; 1400x900 lies half way and gives 5.5. Heart's scale is
  // 16:9 divided by the window's ratio, so 8/7 there. At 2:1 both stop at their 16:9 values, 7 and
  // 1.
  for (const auto& [size, starX, heartScale] :
       {std::tuple("1024x768", 4.f, 4.f / 3), {"1400x900", 5.5f, 8.f / 7}, {"2000x1000", 7.f, 1.f}}) {
    game.run(fmt::format("resize {} \n wait 0.1", size));
    const Vec3 star = findObject("Star")->transform().position();
    EXPECT_NEAR(star.x, starX, 0.001f) << size;
    EXPECT_NEAR(findObject("Heart")->transform().localScale().x, heartScale, 0.001f) << size;
    // Halo is a canvas element over an object of the world, so the two are compared in screen
    // pixels.
    EXPECT_NEAR(rectOf("Halo").screenBounds().center().x, Camera::main()->worldToScreen(star).x, 0.5f)
        << size;
  }
}

TEST(GraphicsQuality, MemoryPicksTheLevelAndTheLevelTheTexture) {
  EXPECT_EQ(QualitySettingsManager::levelFor(2199), 0);
  EXPECT_EQ(QualitySettingsManager::levelFor(2200), 2);
  Driver game({.scene = "Blank"});
  for (const auto& [level, width] : {std::pair(0, 128), {2, 512}}) {
    // The level is set before the scene is loaded, and the new objects then show its choice: width
    // 128 at level 0, 512 at level 2.
    quality::setLevel(level);
    scenes::load("AspectWorkshop");
    game.step();
    EXPECT_EQ(findObject("Monitor")->get<Image>()->texture->width(), width);
    EXPECT_EQ(findObject("Watcher")->get<Camera>()->targetTexture->width(), width);
  }
}

TEST(ScreenRescaler, ConfinesOverlaysAndFadesToItsShape) {
  Driver game({.scene = "RescalerWorkshop"});
  // The reference is 1440x1080 divided by the viewport's size along each axis: 1440 / 0.8889 =
  // 1620 for 800x400, and 1080 / 0.75 = 1440 for 400x300.
  for (const auto& [size, viewport, reference] : {std::tuple("1280x720", Rect{0, 0, 1, 1}, Vec2(1440, 1080)),
                                                  {"800x400", {0.0556f, 0, 0.8889f, 1}, {1620, 1080}},
                                                  {"400x300", {0, 0.125f, 1, 0.75f}, {1440, 1440}}}) {
    game.run(fmt::format("resize {} \n wait 0.1", size));
    EXPECT_THAT(narrativeSeams.fadeArea(), IsRect(viewport)) << size;
    EXPECT_LT(glm::distance(findObject("Canvas")->get<CanvasScaler>()->reference, reference), 0.1f) << size;
  }
  const Pixel coral = Pixel::from(colors::coral), black = Pixel::from(colors::black);
  // The window is still 400x300, so the bars are 0.125 * 300 = 37.5 pixels high: y = 10 lies in
  // one, y = 150 in the picture.
  EXPECT_EQ(screen::capture().at(50, 150), coral);
  EXPECT_EQ(screen::capture().at(50, 10), black);

  // Narrows the picture from code. The capture follows without a step between: the bar now covers
  // x = 50 but doesn't reach 110.
  ScreenRescaler::Instance().UpdateCameraAndCanvases(true, 0.5f);
  EXPECT_EQ(screen::capture().at(50, 150), black);
  EXPECT_EQ(screen::capture().at(110, 150), coral);
  game.step();
  EXPECT_FALSE(findFirst<PostProcessRescale>());
}

TEST(ScreenRescaler, ABareOneChangesNothingAndOutlivesLaterOnes) {
  // A 4:3 window, where a working rescaler would leave bars of 0.125, so a full viewport proves
  // that nothing was changed.
  Driver game({.scene = "Blank", .width = 400, .height = 300});
  EXPECT_THAT(narrativeSeams.fadeArea(), IsRect(Rect{0, 0, 1, 1}));
  scenes::load("RescalerWorkshop");
  game.step(3);
  // The rescaler that came with the workshop scene has given way to the earlier one, and so the
  // viewport below stays full.
  EXPECT_FALSE(findObject("Rescaler"));
  EXPECT_THAT(Camera::main()->viewport, IsRect(Rect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace mt
