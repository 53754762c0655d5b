/*
 * Opens and closes stacked modal windows by key, pad and pointer, and checks their order, count
 * and selection. Opener toggles Outer, and Outer's Primary Button toggles the submodal Inner. Each
 * toggle adds + or - and the window's name to heard, so one string shows the whole order of events
 * and any toggle too many.
 */
#include "shell/menus/ModalMenu.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "playtest/Driver.h"

namespace mt {
namespace {

class Modals : public testing::Test {
 protected:
  Modals() {
    scenes::loadText(R"(
- use: ui/Canvas
  children:
    - use: ui/Button
      name: Opener
      ToggleModal: {modal: Outer}
      Button: {onClick: [.CallToggleModal], autoSelect: true}
    - use: shell/Prompt
      name: Outer
      set: {Primary Button.Button.onClick: [Inner.ToggleMenu]}
    - {use: shell/Modal, name: Inner, ModalMenu: {isSubmodal: true}}
)");
    game.step();
  }

  std::string selected() { return ui::selected()->name; }

  Driver game{{.scene = ""}};
  std::string heard;
  // Declared after heard, so it is made later and destroyed first: the callback never writes to a
  // dead string. It also listens before the constructor's body loads any window.
  Subscription hearing = ModalMenu::ModalToggled.subscribe([this](Component&, const ModalToggledArgs& args) {
    heard += (args.Open ? "+" : "-") + args.WindowName;
  });
};

TEST_F(Modals, CancelClosesOneWindowAtATime) {
  game.run("key Return\nwait 0.5");
  EXPECT_EQ(selected(), "Secondary Button");
  game.run("key Right\nkey Return\nwait 0.5");
  // Outer and Inner are both open, but a submodal window isn't counted.
  EXPECT_EQ(ModalMenu::openCount(), 1);
  game.run("key Escape\nwait 0.5");
  EXPECT_EQ(heard, "+Outer+Inner-Inner");
  EXPECT_EQ(selected(), "Secondary Button");
  game.run("pad b\npad b\nwait 0.5");
  // Two presses of the pad's button give a single -Outer: the window must not be toggled open
  // again.
  EXPECT_EQ(heard, "+Outer+Inner-Inner-Outer");
  EXPECT_EQ(ModalMenu::openCount(), 0);
}

TEST_F(Modals, APointerSelectsNoButtonUntilAKeyIsPressed) {
  game.run("click Opener\nwait 0.5");
  // After a pointer the Backdrop holds the selection, so no button looks chosen. The first key
  // moves it to the Secondary Button.
  EXPECT_EQ(selected(), "Backdrop");
  game.run("key Up");
  EXPECT_EQ(selected(), "Secondary Button");
  game.run("click No\nwait 0.5\nclick Opener\nwait 0.5\nclick No\nwait 0.5");
  EXPECT_EQ(heard, "+Outer-Outer+Outer-Outer");
}

TEST_F(Modals, OneThatIsOpenedBeforeItsStartStaysOpen) {
  scenes::loadText("[{use: ui/Canvas, children: [{use: shell/Prompt}]}]");
  // Called before any frame has run. Starting up afterwards must neither close the window nor
  // report a second toggle.
  findFirst<ModalMenu>()->ToggleMenu();
  game.run("wait 0.5\nexpect text \"Are you sure?\"");
  EXPECT_EQ(heard, "+Prompt");
}

}  // namespace
}  // namespace mt
