/*
 * Checks what gets selected when the selection is lost, with windows stacked over a plain button.
 * The fixture loads the canvas, the options and a submodal prompt; afterLosingIt clears the
 * selection and measures how long the replacement takes. Which control is chosen depends on the
 * topmost open window and on whether the last input was a key or a pointer.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"

namespace mt {
namespace {

using testing::EndsWith;

class Selection : public testing::Test {
 protected:
  // The Driver member exists before this body runs, so the objects join a game that has already
  // started. One step then lets them start up.
  Selection() {
    scenes::loadText(R"(
- use: ui/Canvas
  children:
    - {use: ui/Button, name: Behind, Button: {onClick: [OptionsMenu.ToggleMenu]}}
    - {name: NullSelectable}
    - use: shell/OptionsMenu
    - {use: shell/Prompt, name: Question, ModalMenu: {isSubmodal: true}})");
    game.step();
  }

  static std::string selected() { return ui::selected() ? ui::selected()->path() : ""; }

  // Brackets the delay: nothing may be selected after 0.2 seconds, and whatever is there after 0.3
  // is the answer. An empty string means no selection.
  std::string afterLosingIt() {
    ui::select(nullptr);
    game.wait(0.2f);
    EXPECT_EQ(selected(), "") << "too soon";
    game.wait(0.1f);
    return selected();
  }

  Driver game{{.scene = "Blank"}};
};

TEST_F(Selection, KeysGetTheTopWindowsSafestControlAndPointersNothing) {
  // No key has been used yet, so nothing is selected; after one key the same loss leads to
  // NullSelectable.
  EXPECT_EQ(afterLosingIt(), "");
  game.key("x");
  EXPECT_THAT(afterLosingIt(), EndsWith("NullSelectable"));
  game.run("call ModalMenu@OptionsMenu.ToggleMenu \n wait 0.5");
  EXPECT_THAT(afterLosingIt(), EndsWith("OptionsMenu/MenuRoot/Secondary Button"));
  game.run("call ModalMenu@Question.ToggleMenu \n wait 0.5");
  EXPECT_THAT(afterLosingIt(), EndsWith("Question/MenuRoot/BTN wrapper/Secondary Button"));
}

TEST_F(Selection, AClosedOrCoveredControlCountsAsLost) {
  game.run("click Behind \n wait 0.5 \n key x");
  EXPECT_THAT(selected(), EndsWith("Text size/Slider")) << "any key leaves the mouse's placeholder";
  // Behind is active but lies under the open options, so it has to be given up within 0.3 seconds.
  ui::select(findObject("Behind"));
  game.wait(0.3f);
  EXPECT_THAT(selected(), EndsWith("Secondary Button"));
  // Return presses the Secondary Button, which closes the options. With no window left, the
  // selection falls back to NullSelectable.
  game.run("key Return \n wait 0.6");
  EXPECT_THAT(selected(), EndsWith("NullSelectable"));
}

TEST_F(Selection, LosingTheControllerInUseRaisesAPromptThatGivesTheSelectionBack) {
  // The first unplug follows a key, so the pad wasn't in use and no prompt may appear. The second
  // follows a pad button and must raise one. Escape closes the prompt but not the options beneath,
  // which still show Volume.
  game.run(R"(
    plug
    key x
    unplug
    wait 0.5
    expect not text "Controller lost"
    click Behind
    wait 0.5
    pad x
    unplug
    until text "Controller lost" within 1
    wait 0.5
    key Escape
    until not text "Controller lost" within 1
    wait 0.1
    expect text Volume)");
  EXPECT_THAT(selected(), EndsWith("Text size/Slider"));
}

}  // namespace
}  // namespace mt
