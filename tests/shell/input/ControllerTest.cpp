/*
 * Tests controller support in one workshop scene: the notice for a missing pad, stick repeat,
 * scrolling, the selection under a mouse, missing console features and the cursor lock. The
 * fixture starts a new game for each test, and no pad counts as present until a script plugs one
 * in or uses it.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/render/Cursor.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"
#include "shell/input/ConsolePlatform.h"
#include "shell/input/JoystickInputManager.h"

namespace mt {
namespace {

class Controller : public testing::Test {
 protected:
  Driver game{{.scene = "ControllerWorkshop"}};
};

TEST_F(Controller, TheCheckerNagsAfterASecondUntilThereIsOne) {
  // The notice is due after one second: absent at 0.9, there by 1.2. Clicking it away without a
  // pad just brings it back, while after the pad presses it stays away.
  game.run(R"(
    wait 0.9
    expect not text "Controller lost"
    until text "Controller lost" within 0.3
    wait 0.5
    click "Carry on"
    wait 1
    expect text "Controller lost"
    pad a
    pad a
    wait 1
    expect not text "Controller lost")");
}

TEST_F(Controller, AHeldStickPulsesOnceAndThenRepeats) {
  const Ref<JoystickInputManager> stick = findFirst<JoystickInputManager>();
  game.plug();
  game.input().padAxis("leftx", -1);
  std::vector<int> pulses;
  for (int frame = 1; frame <= 45; ++frame) {
    game.step();
    if (stick->Left) pulses.push_back(frame);
  }
  // The first pulse comes in the frame of the push, the next 33 frames later, then one every 4
  // frames. The fifth would come at 46, just past the loop.
  EXPECT_THAT(pulses, testing::ElementsAre(1, 34, 38, 42));
  game.input().padAxis("leftx", 1);
  game.step();
  // A turn to the other side pulses at once and doesn't wait for the old repeat.
  EXPECT_TRUE(stick->Right && !stick->Left);
  game.run("expect JoystickInputTest.left == true \n expect JoystickInputTest.up == false");
}

TEST_F(Controller, ListsFollowTheSelectionAndPagesTheSticks) {
  game.run(R"(
    plug
    expect not text "The last row"
    stick lefty 1
    wait 3
    expect text "The last row")");
  const Ref<ScrollView> page = findObject("Page")->get<ScrollView>();
  EXPECT_NEAR(page->position(), 0, 0.001f);
  // The left stick is still held down here, so the page reaches the other end only if the right
  // one overrules it.
  game.run("stick righty -1 \n wait 1");
  EXPECT_NEAR(page->position(), 1, 0.001f) << "the right stick wins";
}

TEST_F(Controller, TheMouseClearsAStaleSelectionFromAList) {
  game.run("plug \n point First");
  EXPECT_EQ(ui::selected()->name, "First");
  game.point("Page");
  EXPECT_EQ(ui::selected()->name, "Neutral");
  // Selecting by code leaves a selection that the mouse isn't on. Moving to another row must clear
  // it to Neutral, not keep First.
  ui::select(findObject("First"));
  game.point("Second");
  EXPECT_EQ(ui::selected()->name, "Neutral");
}

TEST_F(Controller, TheGameGoesOnWithoutAConsole) {
  // The direct call throws without a console, while the game itself has to log the lack and go on.
  EXPECT_THROW(PS4EnterButton::EnterButtonIsCircle(), Error);
  game.run(R"(
    plug
    expect log "console plugin is missing"
    expect text "PRESS A TO CONTINUE"
    click TextField
    pad a
    expect log "no on-screen keyboard for Nickname")");
  EXPECT_FALSE(findObject("Cursor"));
}

TEST_F(Controller, FullScreenConfinesTheCursorButAnothersLockStays) {
  const auto lockAfter = [&](bool fullscreen) {
    screen::setFullscreen(fullscreen);
    game.step();
    return cursor::lock();
  };
  EXPECT_EQ(lockAfter(true), cursor::Lock::Confined);
  EXPECT_EQ(lockAfter(false), cursor::Lock::None);
  // This lock is set while windowed, so it belongs to someone else. Going to full screen and back
  // must not release it, unlike the one above.
  cursor::setLock(cursor::Lock::Confined);
  lockAfter(true);
  EXPECT_EQ(lockAfter(false), cursor::Lock::Confined);
}

}  // namespace
}  // namespace mt
