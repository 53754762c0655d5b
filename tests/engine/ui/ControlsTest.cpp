/*
 * Drives the UI controls through simulated mouse, touch, keys and gamepad, and checks what they
 * select, report and show. Most tests describe a scene in YAML, pass it to show(), act through
 * game and then read the controls back. Clicks and selections are gathered as strings of object
 * names, so one comparison covers both their order and their number. The last test runs a whole
 * scene from a script and ends it with random input.
 */
#include <gmock/gmock.h>

#include "engine/EngineSeams.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace mt {
namespace {

class UiControls : public UiFixture {
 protected:
  void countClicks() {
    // Covers the buttons that exist now, so call it after show(). Each click adds the button's
    // name to clicks.
    for (Button* button : findAll<Button>())
      button->onClick.add(*button, [this, button] { clicks += button->name(); });
  }

  std::string selectionsAfter(std::initializer_list<const char*> keys) {
    std::string visited;
    // A name appears again when a key leaves the selection where it was.
    for (const char* key : keys) {
      game.key(key);
      visited += selection();
    }
    return visited;
  }

  // Rows A to J, 100 high, in a view 300 high.
  void showList() {
    std::string rows;
    for (char name = 'A'; name <= 'J'; ++name) rows += fmt::format("{{use: ui/Button, name: {}}}, ", name);
    show(
        "- {use: ui/Button, name: Z, UiRect: {at: [0, -230]}}\n"
        "- {use: ui/ScrollView, name: List, UiRect: {size: [500, 300]}, set: {Viewport/Content.children: [" +
        rows + "]}}");
    countClicks();
  }

  std::string clicks;
};

TEST_F(UiControls, EveryDevicePressesAButtonOnce) {
  show("- {use: ui/Button, name: A}");
  countClicks();
  game.click("OK");
  EXPECT_THAT(audio::playing(), testing::Contains("Audio/SFX/click"));
  game.tap("OK");
  game.key("Return");
  game.pad("a");
  EXPECT_EQ(clicks, "AAAA");

  // A click needs both press and release on the button: the first drag starts on A and leaves it,
  // the second only ends there.
  game.dragMouse("A", Vec2(10, 10));
  game.dragFinger(Vec2(10, 10), "A");
  EXPECT_EQ(clicks, "AAAA");
  EXPECT_EQ(selection(), "A");
}

// The engine has no sound of its own: a control sounds what the game names, and nothing when it names none.
TEST_F(UiControls, AButtonSoundsWhatTheGameNames) {
  // engineSeams is global, so the destructor puts the old value back for later tests however this
  // one ends.
  struct Restore {
    EngineSeams named = engineSeams;
    ~Restore() { engineSeams = named; }
  } restore;
  engineSeams = {};
  show("- {use: ui/Button, name: A}");
  game.click("OK");
  EXPECT_THAT(audio::playing(), testing::IsEmpty());

  engineSeams.pressSound = "Audio/SFX/tick";
  game.click("OK");
  EXPECT_THAT(audio::playing(), testing::ElementsAre("Audio/SFX/tick"));
}

TEST_F(UiControls, ABlockedButtonIgnoresPointersAndKeys) {
  // The last entry leaves the button itself usable but lets the clear Cover take pointers in front
  // of it. Return must then do nothing either, although autoSelect offers the button to the keys.
  for (const char* block : {"set Button.interactable false", "set CanvasGroup.interactable false",
                            "set CanvasGroup.alpha 0", "set Image@Cover.takesPointer true"}) {
    show(R"(
- {name: Group, CanvasGroup: {}, children: [{use: ui/Button, Button: {autoSelect: true}}]}
- {name: Cover, Image: {color: clear, takesPointer: false}})");
    countClicks();
    game.run(block);
    game.click(Vec2(400, 300));
    game.key("Return");
    EXPECT_EQ(clicks, "") << block;
  }
}

TEST_F(UiControls, PointersReachCameraAndWorldCanvasesFrontFirst) {
  show("- {use: ui/Button, name: A, UiRect: {size: 40}}", R"(
- {name: Camera, position: [3, 2, 1], rotation: [0, 90, 0], Camera: {}}
- {name: Far, Canvas: {mode: camera, planeDistance: 20}, children: [{use: ui/Button, name: C, UiRect: {anchor: fill}}]}
- name: Near
  position: [13, 2, 1]
  rotation: [0, 60, 0]
  scale: 0.01
  Canvas: {mode: world}
  children: [{use: ui/Button, name: B}])");
  countClicks();
  // From front to back: A is on the screen's own canvas, Near stands 10 units from the camera (13
  // - 3) and Far 20. A is 40 wide and spans x 380 to 420, so 460 finds B, and 790 lies beyond B on
  // C.
  for (const float x : {400, 460, 790}) game.click(Vec2(x, 300));
  EXPECT_EQ(clicks, "ABC");
  expectBounds("C", {0, 0, 800, 600});
}

TEST_F(UiControls, TriggersHearEachFingerAndAButtonMayRemoveItself) {
  show(R"(
- {name: Lamp, active: false}
- name: Pedal
  UiRect: {anchor: left}
  Image: {}
  UiTrigger: {down: [Lamp.SetActive true], up: [Lamp.SetActive false]}
- {use: ui/Button, name: A})");
  the<Button>("A").onClick.add(the<Button>("A"), [] { findObject("A")->destroy(); });
  game.holdFinger("Pedal", 0);
  game.holdFinger("A", 1);
  game.releaseFinger(1);
  EXPECT_FALSE(findObject("A"));
  // findObject() passes over inactive objects, so it tells whether the lamp is on. Finger 0 still
  // holds the pedal.
  EXPECT_TRUE(findObject("Lamp"));
  // The finger slides off the pedal but its press stays there: it counts as over the UI until the
  // release, which fires up.
  game.holdFinger(Vec2(700, 500), 0);
  EXPECT_TRUE(ui::pointerOverUi());
  game.releaseFinger(0);
  game.step();
  EXPECT_FALSE(findObject("Lamp"));
  EXPECT_FALSE(ui::pointerOverUi());
}

TEST_F(UiControls, KeysSkipWhatCannotBeUsedAndStayInsideAWindow) {
  show(R"(
- name: Grid
  GridLayout: {constraint: columns, count: 3, spacing: 20}
  children:
    - {use: ui/Button, name: A, Button: {autoSelect: true, up: B}}
    - {use: ui/Button, name: B, Button: {interactable: false, up: F}}
    - {use: ui/Button, name: C}
    - {use: ui/Button, name: D, CanvasGroup: {alpha: 0}}
    - {use: ui/Button, name: E, Button: {navigation: explicit, right: A}}
    - {use: ui/Button, name: F}
- {use: ui/Button, name: Offscreen, UiRect: {at: [900, 60]}}
- {name: Invisible, UiRect: {at: [300, 60]}, Selectable: {}}
- name: Window
  active: false
  Image: {color: clear}
  children:
    - {use: ui/Button, name: X, UiRect: {at: [0, 240]}}
    - {use: ui/Button, name: Y, UiRect: {at: [0, -240]}})");
  // The grid is A B C over D E F. Right skips the disabled B, then finds nothing usable beyond C.
  // Down and Left lead to F and E. Up stays on E, whose explicit navigation names only right. From
  // A, up names the disabled B, whose own up leads on to F.
  EXPECT_EQ(selectionsAfter({"Right", "Right", "Down", "Left", "Up", "Right", "Up"}), "CCFEEAF");
  // The window's image is clear but still shuts off the buttons behind it: the first key enters
  // the window and the later ones stay inside.
  findObject("Window", Search::IncludeInactive)->setActive(true);
  EXPECT_EQ(selectionsAfter({"Left", "Up", "Down", "Right"}), "YXYY");
}

TEST_F(UiControls, AHeldStickRepeatsThroughAListThatFollowsIt) {
  showList();
  the<Button>("A").select();
  game.stick("lefty", 1);
  game.wait(0.3f);
  EXPECT_EQ(selection(), "B");
  game.until([] { return selection() != "B"; }, 0.2f);
  game.until([] { return selection() == "J"; }, 2);
  game.stick("lefty", 0);
  game.wait(1);
  // Position 0 is the end of the list, so the view has followed the selection down to J.
  EXPECT_NEAR(the<ScrollView>("List").position(), 0, 0.001);
  EXPECT_EQ(selectionsAfter({"Down", "Up", "Up"}), "ZJI");
}

TEST_F(UiControls, AListScrollsByDragWheelAndBarWithoutClicking) {
  showList();
  ScrollView& list = the<ScrollView>("List");
  // Pulls the list down past its start; once let go, it returns to 0.
  game.dragFinger("A", Vec2(400, 160));
  EXPECT_LT(the<UiRect>("Content").anchoredPosition().y, -20);
  game.wait(1);
  EXPECT_NEAR(the<UiRect>("Content").anchoredPosition().y, 0, 0.01);

  game.point("A");
  game.input().wheel(-1);
  game.wait(1);
  EXPECT_NEAR(the<UiRect>("Content").anchoredPosition().y, 130, 0.01);

  game.dragMouse("Scrollbar/Handle", Vec2(640, 0));
  EXPECT_NEAR(list.position(), 0, 0.001);
  EXPECT_EQ(clicks, "");
  game.tap("J");
  EXPECT_EQ(clicks, "J");

  // One row is shorter than the view, so the list, now at its end, has to go back to its start to
  // show A.
  for (Button* row : list.object().getAllInChildren<Button>()) row->object().setActive(row->name() == "A");
  game.wait(1);
  expectBounds("A", {178, 322, 420, 100});
}

TEST_F(UiControls, AGroupKeepsOneToggleOn) {
  show(R"(
- name: Group
  VerticalLayout: {}
  ToggleGroup: {}
  children:
    - {use: ui/Toggle, name: A, Toggle: {isOn: true, onValueChanged: [Echo.SetActive]}}
    - {use: ui/Toggle, name: B}
- {name: Echo})");
  game.click("B");
  game.click("B");
  EXPECT_TRUE(the<Toggle>("B").isOn());
  EXPECT_FALSE(the<Graphic>("A/Box/Mark").enabled());
  // The listener hands A's new value to Echo, so A going off deactivates it.
  EXPECT_FALSE(findObject("Echo"));
  game.run("set ToggleGroup.allowNone true\nkey Return\nexpect Toggle@B.isOn == false");
}

TEST_F(UiControls, ASliderFollowsPointerAndKeysWithinItsRange) {
  show("- {use: ui/Slider, Slider: {value: 2, max: 4, wholeNumbers: true}}");
  Slider& slider = the<Slider>("Slider");
  std::vector<float> heard;
  slider.onValueChanged.add(slider, [&] { heard.push_back(slider.value()); });
  game.dragMouse("Handle", Vec2(799, 100));
  selectionsAfter({"Right", "Left"});
  game.tap(Vec2(150, 300));
  // The drag gives 3 and 4, Right at the maximum reports nothing, Left gives 3, and the tap near
  // the left end gives 0.
  EXPECT_THAT(heard, testing::ElementsAre(3, 4, 3, 0));
  expectBounds("Handle", {104, 268, 64, 64});
}

TEST_F(UiControls, ATextFieldKeepsTheKeysThatEditIt) {
  show(R"(
- {use: ui/TextField, name: Field, TextField: {limit: 8}, set: {Placeholder.Text.text: Name}}
- {use: ui/Button, name: A, UiRect: {at: [0, -200]}})");
  TextField& field = the<TextField>("Field");
  game.tap("Name");
  game.type("<b>Zoë");
  EXPECT_EQ(selectionsAfter({"S", "Space"}), "FieldField");
  field.setText("<b>Zoë");
  // From the end, Backspace takes ë, two Lefts pass o and Z, and Delete takes Z. Four characters
  // remain, with the caret before o.
  selectionsAfter({"Backspace", "Left", "Left", "Delete"});
  // The tab and the character that no font has are dropped, and the limit of 8 leaves room for
  // four more: é, -, l and o.
  game.type("é\t\U00013000-long");
  EXPECT_THAT(visibleTexts(), testing::ElementsAre("<b>é-loo", "OK"));

  game.key("Return");
  game.type("x");
  EXPECT_FALSE(field.isEditing());
  EXPECT_EQ(field.text(), "<b>é-loo");
  game.click(Vec2(125, 300));
  EXPECT_EQ(field.caret(), 0);
  EXPECT_EQ(selectionsAfter({"Down"}), "A");
  EXPECT_FALSE(field.isEditing());
}

TEST(UiWorkshop, WorksByControllerAloneAndSurvivesRandomInput) {
  Driver({.scene = "UiWorkshop"}).run(R"(
    pad dpup
    pad dpright
    expect Slider.value == 0.5
    pad dpdown
    pad a
    expect text "Stamped."
    monkey all 20)");
}

}  // namespace
}  // namespace mt
