/*
 * Drives the game as a player would and checks that whoever uses keys or a pad can see what is
 * selected. AnyInput takes one walk through title, options, date and pause menu per device; press,
 * slide and pause turn the same script into steps or pointer actions, and settle checks the
 * selection after them. The tests after it mix devices within one game, so a selection lost to a
 * pointer has to come back. The last test records the sound and compares its loudness with the
 * settings.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "narrative/dialog/SayBox.h"
#include "playtest/Driver.h"
#include "shell/TransitionManager.h"
#include "state/saving/StandaloneSaveHelper.h"

namespace mt {
namespace {

// A control with its ring, or the line that Submit would finish.
bool selectionShows() {
  const Ref<Object> selected = ui::selected();
  if (!selected || !selected->active()) return false;
  const Selectable* control = selected->tryGet<Selectable>();
  // Selectable decides first: a control without a ring, or one that keys can't find, counts as
  // hidden even if its object has a SayBox as well.
  return control ? control->focusRing && control->isFoundByKeys() : selected->tryGet<SayBox>() != nullptr;
}

// A player who has just the one device.
class AnyInput : public testing::TestWithParam<std::string> {
 protected:
  // Keys and pad act on the selection and must walk to a control first; mouse and finger act on a
  // place, so moveTo is skipped for them.
  bool hasKeys() const { return GetParam() == "key" || GetParam() == "pad"; }

  void push(Direction direction) {
    // Both arrays are indexed by the value of Direction, so their order has to match the enum's.
    // Whatever isn't "key" goes to the pad, hence callers ask hasKeys first.
    constexpr const char* keys[] = {"Up", "Down", "Left", "Right"};
    constexpr const char* buttons[] = {"dpup", "dpdown", "dpleft", "dpright"};
    GetParam() == "key" ? game.key(keys[int(direction)]) : game.pad(buttons[int(direction)]);
  }

  // Plans the whole way from the current selection, then replays it push by push. An empty way is
  // no error and pushes nothing; a missing one throws, and the message needs something to be
  // selected.
  void moveTo(const std::string& path) {
    const auto way = wayTo(*findObject(path));
    if (!way) throw Error("no keys lead from {} to {}", ui::selected()->path(), path);
    for (const Direction direction : *way) push(direction);
  }

  // Return and the pad's button go to whatever is selected and ignore the target, which is why
  // press calls moveTo before it.
  void pressHere(const Target& target) {
    if (GetParam() == "key") game.key("Return");
    if (GetParam() == "pad") game.pad("a");
    if (GetParam() == "mouse") game.click(target);
    if (GetParam() == "finger") game.tap(target);
  }

  void press(const std::string& path) {
    if (hasKeys()) moveTo(path);
    pressHere(*findObject(path));
    settle();
  }

  // To one end.
  void slide(const std::string& path, Direction direction) {
    if (hasKeys()) {
      moveTo(path);
      // The size of a slider's step isn't known here, so twenty pushes stand for "to the end". A
      // slider with more steps than that between its value and its end would stop short.
      for (int step = 0; step < 20; ++step) push(direction);
      return;
    }
    const Rect track = findObject(path)->get<UiRect>()->screenBounds();
    // The drag runs level from the middle of the track to its edge. With a track from x = 100 to
    // 300, Left drags from 200 to 100, and any other direction from 200 to 300.
    const Vec2 end(direction == Direction::Left ? track.x : track.max().x, track.center().y);
    GetParam() == "mouse" ? game.dragMouse(track.center(), end) : game.dragFinger(track.center(), end);
  }

  void pause() {
    if (GetParam() == "key") game.key("Escape");
    if (GetParam() == "pad") game.pad("start");
    // A pointer has no pause key and presses the button on the screen instead. Both branches end
    // in settle, as press calls it itself.
    hasKeys() ? settle() : press("MenuButton");
  }

  // Gives menus a second to open or close, then asks keys and pad for a visible selection.
  // Pointers may have none, so they pass. Running this after each press names the step at which
  // the selection was lost.
  void settle() {
    game.wait(1);
    EXPECT_TRUE(!hasKeys() || selectionShows()) << (ui::selected() ? ui::selected()->path() : "nothing");
  }

  Driver game{{.scene = "MainMenu"}};
};

TEST_P(AnyInput, WorksTheTitleTheOptionsThePauseMenuAndADate) {
  game.wait(3);
  // Pointers need some place for the press that leaves the title; keys and pad ignore the point.
  pressHere(Vec2(1000, 400));
  settle();
  press("OptionsButton");
  slide("Text size/Slider", Direction::Right);
  slide("Volume/Slider", Direction::Left);
  press("MenuRoot/Music");
  press("Streamer-safe");
  press("OptionsMenu/MenuRoot/Secondary Button");
  game.run("expect not text Volume");

  // The settings are read after a restart, so they must have been stored and not just held by the
  // open menu.
  game.restart();
  EXPECT_EQ(preferences::getFloat("TextSize"), 2);
  EXPECT_EQ(audio::volume(), 0);
  // The default of 1 makes a setting that was never written fail here.
  EXPECT_EQ(preferences::getInt("Music", 1), 0);
  EXPECT_EQ(preferences::getInt("StreamerSafeMode"), 1);

  game.run("set MainGameController.currentGameState.playerName Sam");
  game.run(fmt::format("scene VorovDate1 \n read first by {} until text \"What kind of milk?\"", GetParam()));
  settle();
  pause();
  press("OptionsButton");
  press("Streamer-safe");
  EXPECT_EQ(preferences::getInt("StreamerSafeMode"), 0);
  press("OptionsMenu/MenuRoot/Secondary Button");
  press("Resume");
  pause();
  const std::string save = StandaloneSaveHelper::SavePathForName(StandaloneSaveHelper::singleSaveNameFull);
  // The save is removed first, so the file found below can only come from this press.
  files::remove(save);
  press("SAVE");
  EXPECT_TRUE(files::exists(save));
  press("Option2");
  game.until("text \"Drizzle from three sides\"");
  pause();
  press("ToTitle");
  // The first answer refuses. ToTitle is then pressed again, so the pause menu has to be there
  // still and usable.
  press("TitlePrompt/MenuRoot/BTN wrapper/Secondary Button");
  press("ToTitle");
  const std::string yes = "TitlePrompt/MenuRoot/BTN wrapper/Primary Button";
  // Done by hand because press would end in settle, which asks for a visible selection while the
  // scene is changing.
  if (hasKeys()) moveTo(yes);
  pressHere(*findObject(yes));
  game.until("scene MainMenu", 10);
}

// The lambda names each case after its device, so the values must differ and be valid in a test
// name.
INSTANTIATE_TEST_SUITE_P(, AnyInput, testing::Values("finger", "mouse", "key", "pad"),
                         [](const auto& info) { return info.param; });

// A pointer, and then a key that does nothing by itself.
struct Hands {
  const char* pointer;  // the script's word for a press
  const char* device;
  const char* idleKey;
};

class AfterAPointer : public testing::TestWithParam<Hands> {};

TEST_P(AfterAPointer, AnyKeyBringsBackAVisibleSelection) {
  const Hands& hands = GetParam();
  Driver game({.scene = "MainMenu"});
  // All entries run in one game and start where the one before ended, so their order matters: Done
  // needs the options that the previous entry opened.
  for (const char* byPointer : {
           "wait 3 \n {0} 0.8 0.5",
           "{0} Options",
           "{0} 0.02 0.5",
           "{0} Done",
           "{0} Options \n wait 1 \n {0} Done",
           "scene VorovDate1 \n until text Sunset \n {0} 0.5 0.5",
           "read first by {1} until text \"What kind of milk?\"",
           "{0} MenuButton",
           "{0} Options \n wait 1 \n {0} Done",
           "{0} \"Title screen\"",
           "{0} No \n wait 1 \n {0} Resume",
       }) {
    // The pattern is a variable, which fmt accepts only through runtime. {0} becomes the press and
    // {1} the device: "{0} Options" turns into "click Options" for the mouse.
    const std::string way = fmt::format(fmt::runtime(byPointer), hands.pointer, hands.device);
    game.run(fmt::format("{} \n wait 1 \n {} \n wait 0.4", way, hands.idleKey));
    EXPECT_TRUE(selectionShows()) << way << ": " << (ui::selected() ? ui::selected()->path() : "nothing");
  }
}

INSTANTIATE_TEST_SUITE_P(, AfterAPointer,
                         testing::Values(Hands{"click", "mouse", "pad x"},
                                         Hands{"tap", "finger", "key \"Left Shift\""}),
                         [](const auto& info) { return std::string(info.param.device); });

TEST(ChangingDevice, RandomInputNeverLeavesKeysWithoutASelection) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Driver game({.scene = "MainMenu", .seed = seed});
    // Odd seeds start at the title's menu and even ones in a date with the pause key pressed, so
    // the forty seeds split evenly.
    game.run(seed % 2 ? "wait 3 \n key Return"
                      : "scene VorovDate1 \n read first until text \"kind of milk\" \n key Escape");
    for (int round = 0; round < 8; ++round) {
      game.run("monkey all 0.4 \n wait 0.2");
      // Random input may have left the scene. A scene that is loading has no selection to check,
      // so this seed ends here.
      if (TransitionManager::IsSceneLoading()) break;
      game.run("wait 0.5 \n pad x \n wait 0.6");
      // The title's opening prompt waits for a press and is exempt from the check; the next round
      // goes on from there.
      if (game.holds("text \"press to begin\"")) continue;
      EXPECT_TRUE(selectionShows()) << "seed " << seed << ": "
                                    << (ui::selected() ? ui::selected()->path() : "nothing");
    }
  }
}

TEST(ChangingDevice, LosingTheControllerPausesADate) {
  Driver game({.scene = "Blank"});
  // The date is read by pad so that the pad is the device in use when it goes. Escape closes the
  // notice alone: the pause menu beneath must still be open, and Return then leaves it.
  game.run(R"(
    scene VorovDate1
    read first by pad until text "Ahoy"
    unplug
    wait 1
    expect text "Controller lost"
    key Escape
    wait 1
    expect not text "Controller lost"
    expect SaveMenuController.saveMenuActive == true)");
  EXPECT_TRUE(selectionShows());
  game.run("key Return \n wait 1 \n expect SaveMenuController.saveMenuActive == false");
  EXPECT_TRUE(selectionShows());
}

TEST(TheMix, ObeysTheSettingsAtOnceAndFromTheFirstSoundOfTheNextRun) {
  Driver game({.scene = "MainMenu"});
  const auto listen = [&] {
    audio::startRecording();
    game.wait(3);
    return audio::stopRecording();
  };
  const std::string openOptions = "click 0.8 0.5 \n wait 1 \n click Options \n wait 1";
  const float full = listen().loudness();
  // The later ratio divides by this loudness, so near silence here would make it meaningless.
  EXPECT_GT(full, 0.01f);

  game.run(openOptions + "\n click Volume/Slider");
  game.restart();
  // A click in the middle of the slider means half the volume. If full were 0.2, the next run
  // would have to lie between 0.09 and 0.11.
  EXPECT_NEAR(listen().loudness() / full, 0.5f, 0.05f);

  game.run(openOptions + "\n click Music \n wait 1");
  EXPECT_EQ(listen().peak(), 0);
  game.run("restart \n scene VorovDate1 \n until text \"my good shirt\" \n wait 1");
  EXPECT_EQ(listen().peak(), 0);
  game.run("click MenuButton \n wait 1 \n click Options \n wait 1 \n click Music \n wait 1");
  // The volume is still at half, so the floor is half of the 0.01 asked of the first recording.
  EXPECT_GT(listen().loudness(), 0.005f);
}

}  // namespace
}  // namespace mt
