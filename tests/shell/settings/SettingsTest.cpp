/*
 * Plays the settings scene through a scripted Driver and reads the outcome straight from named
 * scene objects. The text size tests change the preference by writing it and calling
 * CallOnPrefChanged, by clicks in the options window or by SetSizeScale, then compare what the
 * resizers did. The rest follow a toggle, an audio source and a slider from a click to the sound
 * or the stored value.
 */
#include <gmock/gmock.h>

#include <array>
#include <fstream>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "playtest/Driver.h"
#include "shell/settings/PlayerPrefResizer.h"

namespace mt {
namespace {

using enum PlayerPrefResizer::SizeScale;

// Inactive objects are found too. The path must name an existing object that has a T, because both
// results are dereferenced without a test.
template <class T>
T& on(std::string_view path) {
  return *findObject(path, Search::IncludeInactive)->get<T>();
}

float loudnessOf(Driver& game) {
  audio::startRecording();
  game.wait(1);
  return audio::stopRecording().loudness();
}

TEST(TextSize, TheFirstRunGoesByTheHeightOfTheScreen) {
  // 1080 pixels make exactly 4 inches at 270 dpi and slightly less at 271, so the two middle rows
  // lie on either side of the limit. A dpi of 0 yields no height and ends at scale 0.
  for (const auto& [dpi, stored, size] :
       {std::tuple(415.f, 1.f, 60.f), {271.f, 1.f, 60.f}, {270.f, 0.f, 45.f}, {0.f, 0.f, 45.f}}) {
    Driver game({.scene = "SettingsWorkshop", .width = 1920, .height = 1080, .dpi = dpi});
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(preferences::getFloat("TextSize", -1), stored) << dpi;
    EXPECT_EQ(on<Text>("Words").size, size) << dpi;
  }
}

TEST(TextSize, AStoredValueIsTruncatedAndADamagedOneIsMediumInEveryResizer) {
  Driver game({.scene = "SettingsWorkshop"});
  // The fraction is dropped, so 1.9 gives 1 and 2.9 gives 2. A whole part outside 0 to 2 is not
  // clamped: 3 and -7 both become 0. NaN and 1e30 have no int value, and converting them directly
  // would be undefined in C++.
  for (const auto& [stored, scale] : {std::pair(1.9f, 1),
                                      {3.f, 0},
                                      {2.f, 2},
                                      {-7.f, 0},
                                      {2.9f, 2},
                                      {0.5f, 0},
                                      {NAN, 0},
                                      {1e30f, 0},
                                      {-1e30f, 0}}) {
    preferences::setFloat("TextSize", stored);
    // The value went straight into the store, so the resizers are told by hand to read it again.
    PlayerPrefResizer::CallOnPrefChanged();
    SCOPED_TRACE(stored);
    EXPECT_EQ(on<Text>("Words").size, (std::array{45.f, 60.f, 75.f}[scale]));
    EXPECT_EQ(on<UiRect>("Open").height(), (std::array{50.f, 75.f, 100.f}[scale]));
    EXPECT_EQ(on<UiRect>("Square").size(), Vec2(std::array{45.f, 60.f, 75.f}[scale]));
    EXPECT_EQ(on<UiRect>("Moving").anchoredPosition().x, (std::array{300.f, 400.f, 500.f}[scale]));
    EXPECT_EQ(on<Transform>("Growing").localScale(), Vec3(std::array{1.f, 1.25f, 1.5f}[scale]));
    EXPECT_EQ(on<GridLayout>("Grid").cellSize, Vec2(std::array{80.f, 120.f, 160.f}[scale]));
    EXPECT_EQ(on<LayoutElement>("Filler").flexibleHeight, scale > 0);
    game.run("click Open \n wait 0.5");
    EXPECT_EQ(on<Slider>("Text size/Slider").value(), scale) << "the options show what is in force";
    game.run("click Done \n wait 0.5");
  }
}

TEST(TextSize, EveryResizerFollowsTheOptionsWindow) {
  Driver game({.scene = "SettingsWorkshop"});
  game.run("click Open \n wait 0.5 \n click Large");
  // Constraint and animation are checked at both sizes because they switch between them: Rows and
  // Still at Large, Flexible and Blinking at Huge.
  EXPECT_EQ(on<GridLayout>("Grid").constraint, GridLayout::Constraint::Rows);
  EXPECT_EQ(on<Animator>("Moving").animation()->name, "developer/Still");
  EXPECT_EQ(on<LayoutElement>("Filler").flexibleHeight, 1);

  game.click("Huge");
  EXPECT_EQ(on<Text>("Words").size, 75);
  EXPECT_EQ(on<WorldText>("Sign").size, 75);
  EXPECT_EQ(on<UiRect>("Open").height(), 100);
  EXPECT_EQ(on<UiRect>("Square").size(), Vec2(75));
  EXPECT_EQ(on<UiRect>("Moving").anchoredPosition(), Vec2(500, -300));
  EXPECT_EQ(on<Animator>("Moving").animation()->name, "developer/Blinking");
  EXPECT_EQ(on<Transform>("Growing").localScale(), Vec3(1.5f));
  EXPECT_NEAR(on<Transform>("Turning").eulerAngles().z, 90, 0.01f);
  EXPECT_EQ(on<LineLayout>("Column").padding.top, 50);
  EXPECT_EQ(on<LineLayout>("Column").spacing, 80.64f);
  EXPECT_EQ(on<LineLayout>("Row").spacing, 40);
  EXPECT_EQ(on<LineLayout>("Padded").padding.left, 8);
  EXPECT_EQ(on<GridLayout>("Grid").cellSize, Vec2(160));
  EXPECT_EQ(on<GridLayout>("Grid").constraint, GridLayout::Constraint::Flexible);

  game.click("Medium");
  EXPECT_EQ(on<LayoutElement>("Filler").flexibleHeight, 0);
}

TEST(TextSize, AHiddenResizerCatchesUp) {
  Driver game({.scene = "SettingsWorkshop"});
  Text& words = on<Text>("Words");
  words.object().setActive(false);
  PlayerPrefResizer::SetSizeScale(LARGE);
  // While inactive the text keeps its old 45. Activation alone brings it to 60, with no frame run
  // in between.
  EXPECT_EQ(words.size, 45);
  words.object().setActive(true);
  EXPECT_EQ(words.size, 60);
}

TEST(PreferenceWidgets, AFloatToggleTruncatesWhatItReadsAndWritesAFloat) {
  Driver game({.scene = ""});
  // Stored before the scene text loads, since isOn is checked straight afterwards. Truncation
  // makes 0.5 a 0 and so off, where a test for nonzero would say on.
  preferences::setFloat("Hat", 0.5f);
  scenes::loadText(R"(
- use: ui/Canvas
  children:
    - {use: ui/Toggle, Toggle: {onValueChanged: [.OnToggle]}, PlayerPrefsToggle: {pref: Hat, useFloat: true}})");
  EXPECT_FALSE(on<Toggle>("Toggle").isOn());
  game.run("wait 0.1 \n click Toggle");
  EXPECT_EQ(preferences::getFloat("Hat"), 1);
}

TEST(PreferenceWidgets, AListenerPausesItsSourceForItsOwnKeyOnly) {
  Driver game({.scene = "SettingsWorkshop"});
  game.run("click Open \n wait 0.5 \n click \"Streamer-safe mode\" \n wait 1");
  // The first click changed another key, so the sound must still be heard; the Music click is the
  // one that silences it.
  EXPECT_GT(loudnessOf(game), 0.01f);
  game.run("click Music \n wait 1");
  EXPECT_EQ(loudnessOf(game), 0);
  game.restart();
  EXPECT_EQ(loudnessOf(game), 0);
  game.run("click Open \n wait 0.5 \n click Music \n wait 1");
  EXPECT_GT(loudnessOf(game), 0.01f);
}

TEST(PreferenceWidgets, ADraggedSliderReachesTheDiskWithinASecond) {
  Driver game({.scene = "SettingsWorkshop"});
  const auto stored = [] {
    // The file is opened afresh on each call. One that does not exist yet reads as an empty
    // string, which also satisfies the first check.
    std::ifstream file(app::options().dataDir + "/preferences.json");
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  game.run("click Open \n wait 1 \n hold mouse Volume/Slider \n wait 0.2");
  EXPECT_THAT(stored(), testing::Not(testing::HasSubstr("Volume")));
  // The script has not let go of the mouse, so the write cannot be waiting for the release.
  game.wait(1);
  EXPECT_THAT(stored(), testing::HasSubstr("Volume"));
}

}  // namespace
}  // namespace mt
