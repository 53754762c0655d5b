/*
 * Checks partial redrawing over a scripted tour of several scenes. The Driver calls back after
 * each frame, and check() counts the frame as unchanged, drawn in part or drawn whole, and as a
 * fault if the pictures differ. The test judges those counts at the end.
 */
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "playtest/Driver.h"
#include "support/PictureGap.h"

namespace mt {
namespace {

constexpr int tolerance = 1;  // of 255, in any channel

// Plays the real game and, after every frame, draws only what changed into the kept picture, as the window
// does, and holds that against the whole picture drawn afresh.
class SamePicture : public testing::Test {
 protected:
  SamePicture() {
    game.afterFrame = [this] {
      if (!minimised) check();
    };
  }

  void play(const std::string& script) { game.run(script); }

  void check() {
    ++frames;
    const int pictures = screen::picturesDrawn();
    screen::drawAndWait();
    // No new picture was drawn, so there is nothing to compare.
    if (screen::picturesDrawn() == pictures) return ++unchanged, void();
    const std::vector<Rect>& rects = Display::get().damaged();
    // Damage that covers everything arrives as a single rectangle of the screen's size.
    const bool whole = rects.size() == 1 && rects[0] == Rect::between({}, screen::size());
    if (!whole) ++inPart;
    // Copied before redrawShown() draws the whole picture again.
    const Bitmap kept = Display::get().picture();
    const Bitmap fresh = Display::get().redrawShown();
    ASSERT_EQ(kept.width, fresh.width);
    ASSERT_EQ(kept.height, fresh.height);
    const Gap gap = gapBetween(kept, fresh);
    if (gap.most > tolerance) {
      ++faults;
      // The first three faults are described; later ones are just counted, and the final check on
      // the total reports them.
      if (faults <= 3) {
        ADD_FAILURE() << fmt::format("frame {} of {}: the kept picture is {} off at {}, {}", frames,
                                     scenes::active(), gap.most, gap.x, gap.y);
      }
    }
  }

  Driver game{{.scene = "MainMenu", .width = 640, .height = 360}};
  bool minimised = false;
  int frames = 0, unchanged = 0, inPart = 0, faults = 0;
};

TEST_F(SamePicture, DrawingOnlyWhatChangedLooksAsDrawingItAll) {
  play("wait 1\nkey Down\nkey Return\nwait 0.5");
  // Taken at another scale, it must not disturb the picture that later frames are drawn into.
  screen::capture(2);  // a screenshot between frames
  play("key Escape\nwait 0.5");

  play("scene VorovDate1\nread first until choices\nwait 0.3");
  play("app pause");
  // Frames go unchecked for this second, so the first check after it has to find all that changed
  // meanwhile.
  minimised = true;
  play("wait 1");
  minimised = false;
  play("app resume\nkey Down\nwait 0.5\nkey Return\nwait 0.5");

  play(
      "scene ShittyLevelSelect\nwait 0.5\nkey Right\nwait 0.5\nresize 800x450\nwait 0.5\nkey Left\nwait 0.3");
  play("scene BuildADad\nwait 0.5");
  // Full screen and the resizes change the picture's size, which the kept picture must follow.
  screen::setFullscreen(true);
  play("resize 960x540\nwait 0.3\nkey Right\nwait 0.3");
  screen::setFullscreen(false);
  play("resize 640x360\nwait 0.3\nkey Return\nwait 0.5");

  play("scene ScoreScreen\nwait 2");
  play("scene Golf MENU\nuntil GolfGame.aiming == true\nkey Space\nwait 1.5");
  play("scene Skeeball\nwait 1.5\nkey Space\nwait 1");

  EXPECT_EQ(faults, 0) << "of " << frames << " frames";
  // A test that always drew everything would prove nothing.
  EXPECT_GT(inPart, frames / 10) << "of " << frames << " frames";
  // Shows that frames without any change were skipped too.
  EXPECT_GT(unchanged, 0);
}

}  // namespace
}  // namespace mt
