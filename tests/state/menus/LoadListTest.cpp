/*
 * Drives the list of saved games by keys and clicks: scrolling, deleting, loading from the pause
 * menu and showing odd names. Most tests write some runs to disk through openWith, which leaves
 * the list open with the newest run on top, and then check both the selection on screen and the
 * files that remain.
 */
#include "state/Run.h"
#include "state/menus/SavedGameUI.h"
#include "support/FrontDoor.h"

namespace mt {
namespace {

class LoadList : public FrontDoor {
 protected:
  // The newest, "Dad 0", is on top.
  void openWith(int saves) {
    // The third argument falls as i rises, 59 for run0 and 48 for run11, which makes run0 the
    // newest.
    for (int i = 0; i < saves; ++i)
      writeRun(fmt::format("run{}", i), fmt::format("Dad {}", i), 59 - i, i % 2);
    keepManySaves();
    openMainMenu();
    game.run("key Return\nwait 0.4\nexpect text \"Vorov Date 1\"\nexpect not overflow");
  }
  // Climbs from the selected control to its row, so it works from the row itself and from its
  // Trash button.
  std::string selectedRow() { return playerOf(*ui::selected()->getInParents<SavedGameUI>()->gameState); }
  // Trash must be selected beforehand. Return opens the question, Right moves to the answer that
  // deletes, and the wait lets the row disappear.
  void deleteSelected() { game.run("key Return\nwait 0.1\nkey Right\nkey Return\nwait 0.6"); }
};

TEST_F(LoadList, KeysScrollToTheOldestRunAndContinueIt) {
  openWith(12);
  for (int i = 0; i < 11; ++i) game.key("Down");
  game.run("wait 0.5\nexpect text \"Dad 11\"\nkey Return\nuntil scene VorovDate1 within 5");
  EXPECT_EQ(currentRun::playerName(), "Dad 11");
}

TEST_F(LoadList, DeletingAsksFirstAndSelectsTheRowThatMovesUp) {
  openWith(4);
  game.run("key Right\nkey Return\nwait 0.1\nexpect text \"Delete this save?\"\nkey Escape\nwait 0.4");
  game.run("expect not text \"Delete this save?\"\nexpect text \"Saved games\"");
  deleteSelected();
  EXPECT_FALSE(saveExists("run0.dad"));
  EXPECT_EQ(selectedRow(), "Dad 1");

  // Dad 1, 2 and 3 are left, so two steps down reach the last row. No row can move up into its
  // place, and the selection goes to the one above.
  game.run("key Down\nkey Down");
  deleteSelected();
  EXPECT_EQ(selectedRow(), "Dad 2");
  EXPECT_EQ(selected(), "Trash");
  deleteSelected();
  deleteSelected();
  // With no row left, the selection has to land on a button outside the list, or the keys would
  // have nothing to act on.
  EXPECT_EQ(selected(), "Secondary Button");
  EXPECT_TRUE(Saves::GetSaves().empty());
}

TEST_F(LoadList, ARowThatIsDeletedAsTheListShutsStaysDeleted) {
  openWith(2);
  // Escape follows the confirming Return without a pause, so the list shuts while the row is still
  // on its way out.
  game.run("key Right\nkey Return\nwait 0.1\nkey Right\nkey Return\nkey Escape\nwait 1");
  EXPECT_FALSE(game.holds("text \"Saved games\""));
  EXPECT_FALSE(saveExists("run0.dad"));
  game.run("key Return\nwait 0.4\nexpect LoadGameMenu.ElementsCount == 1");
}

TEST_F(LoadList, ThePauseMenuGoesBackToAnEarlierSave) {
  keepManySaves();
  startDate();
  game.run("read first until text landlubber\nclick MenuButton\nwait 0.4\nclick Save\nwait 0.4");
  game.run("read first until text \"corner shop\"\nclick MenuButton\nwait 0.4\nclick Load\nwait 0.4");
  game.run("click \"Vorov Date 1\"\nuntil text landlubber within 6");
  // Load was clicked while the pause menu held the clock, and the loaded date must not stay
  // frozen.
  EXPECT_EQ(time::scale(), 1);
}

TEST_F(LoadList, AnyNameIsShownAsTypedAndKeptInAFileOfItsOwn) {
  keepManySaves();
  // Empty, as wide as possible, not Latin, and full of markup and path characters. Four files in
  // the end mean that no name overwrote another's.
  const std::string names[] = {"", std::string(16, 'W'), "山田たろう", "<b>{$x}../../"};
  for (const std::string& name : names) {
    playAs(name);
    ASSERT_TRUE(MainGameController::Instance()->SaveImmediate(false)) << name;
  }
  game.run("scene MainMenu");
  openMainMenu();
  game.run("key Return\nwait 0.4\nexpect not overflow");
  EXPECT_EQ(Saves::GetSaves().size(), std::size(names));
  for (const std::string& name : names) EXPECT_TRUE(game.holds(fmt::format("text \"{}\"", name))) << name;
}

}  // namespace
}  // namespace mt
