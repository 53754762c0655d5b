/*
 * Plays the board and dungeon games through with bots, some on every device and some on one, and
 * checks levels, gold, records, pausing, sound and the camera. A run goes from startBoards() or
 * startDungeon() through repeated clearBoard() or clearFloor() calls, and is lost by dropping the
 * hero off the board. Several tests look at what outlives a scene, such as the best floor, the
 * time scale and the audio fade, since one game could spoil the next through them.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "support/bots/ArcadeBot.h"
#include "support/bots/TileBot.h"
#include "tilegames/board/BoardManager.h"
#include "tilegames/board/Game2.h"
#include "tilegames/crowd/Game1.h"
#include "tilegames/drosk/DROSKManager.h"
#include "tilegames/drosk/characters/DROSKAIController.h"
#include "tilegames/drosk/characters/DROSKCharacterController.h"
#include "tilegames/dungeon/Game3.h"

namespace mt {
namespace {

// Loses a run on purpose: the hero is put far to the side, and the wait ends when the reference to
// it has become empty.
void dropOffTheEdge(MinigameBot& bot, const Ref<DROSKPlayerController>& hero) {
  hero->placeAt({100, 2, 0});
  bot.until([&] { return !hero; }, 3);
}

class ArcadeOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, ArcadeOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(ArcadeOn, SixBoardsAreClearedAndThePauseLeadsBackToTheTitle) {
  MinigameBot bot(GetParam(), 1 + int(GetParam()));
  bot.enterFromMenu("Game2");
  startBoards(bot);
  int bosses = 0;
  // The results are summed, so one boss among the six boards is enough for the check below.
  for (int i = 0; i < 6; ++i) bosses += clearBoard(bot);
  EXPECT_EQ(Game2::instance()->level, 7);
  EXPECT_GT(bosses, 0);
  EXPECT_GT(Game2::instance()->gold, 0);
  EXPECT_EQ(bot.get("Text@Text_Gold/Value.text").asText(), std::to_string(Game2::instance()->gold));
  EXPECT_EQ(findAll<Camera>().size(), 1u);

  // Devices that point choose the button on the screen; keys and pad have a pause press of their
  // own.
  bot.points()                 ? bot.choose(*findObject("PauseButton"))
  : bot.device == Device::Keys ? bot.key("Escape")
                               : bot.pad("start");
  // Gives the pause a frame to take hold before the time scale is read.
  bot.step();
  EXPECT_EQ(time::scale(), 0);
  bot.choose(*findObject("Paused")->descendant("Exit"));
  bot.until("scene MainMenu");
  EXPECT_FALSE(Game2::instance());
}

TEST_P(ArcadeOn, SixFloorsAreClearedAndTheBestIsKeptForTheNextRun) {
  MinigameBot bot(GetParam(), 1 + int(GetParam()));
  bot.enterFromMenu("Game3");
  EXPECT_TRUE(bot.holds("text \"BEST 0\""));
  const Game3& game = startDungeon(bot);
  int bosses = 0;
  for (int i = 0; i < 6; ++i) bosses += clearFloor(bot);
  EXPECT_GT(bosses, 0);
  EXPECT_TRUE(bot.holds("text \"FLOOR 7\""));

  dropOffTheEdge(bot, game.activeCharacter);
  bot.wait(1);
  bot.choose(*findObject("Again"));
  bot.until("Game3.floor == 1");
  // This second run ends on floor 1, so a record of 7 shows that a worse run does not replace the
  // best one.
  dropOffTheEdge(bot, startDungeon(bot).activeCharacter);
  bot.wait(1);
  EXPECT_EQ(bot.get("Text@Record/Value.text").asText(), "7");
  bot.choose(*findObject("GameOver")->descendant("Exit"));
  bot.until("scene MainMenu");

  // The best floor has to outlast the running game as well as the scene.
  bot.restart();
  bot.run("scene Game3 \n expect text \"BEST 7\"");
}

TEST(Boards, LosingAndPlayingAgainGoesBackToLevelOneWithNoGold) {
  MinigameBot bot(Device::Pad);
  bot.run("scene Game2");
  startBoards(bot);
  clearBoard(bot);
  // This reference is used again after "Again", so it relies on the replay keeping the same Game2.
  Game2& game = *Game2::instance();
  // Set by hand, so that the text shown at the end is known whatever the first board paid out.
  game.gold = 35;
  dropOffTheEdge(bot, game.boardScript->activeCharacter);
  bot.until("text \"Level 2, with 35 gold\"", 1);
  bot.choose(*findObject("Again"));
  bot.until("text \"Level 1\"", 1);
  // The level text can be up before there is a board script, and clearBoard() should not begin
  // until there is one.
  bot.until([&] { return bool(game.boardScript); });
  EXPECT_EQ(game.gold, 0);
  clearBoard(bot);
  EXPECT_EQ(game.level, 2);
}

TEST(Dungeon, TheHeroStaysInViewAndNothingPilesUpOverThirtyFloors) {
  MinigameBot bot(Device::Keys);
  bot.run("resize 960x720 \n scene Game3");
  const Game3& game = startDungeon(bot);
  // Enough lives that stray hits do not end the run before floor 30.
  game.activeCharacter->lives = 1000;
  const auto count = [] { return allObjects(Search::IncludeInactive).size(); };
  std::size_t mostSoFar = 0;
  while (game.floor <= 30) {
    clearFloor(bot);
    const Vec3 seen = Camera::main()->worldToViewport(game.activeCharacter->transform().position());
    EXPECT_TRUE((Rect{0.05f, 0.1f, 0.5f, 0.8f}.contains(seen))) << game.floor;
    // The peak is taken over the floors up to 20 and compared with the count after floor 30. At
    // 300 objects a floor, a leak would add about 3000 in between, far beyond the margin of 400.
    if (game.floor <= 20) mostSoFar = std::max(mostSoFar, count());
  }
  // The pool still meets a few new tiles after floor 20; a leaked floor would be 300 objects each time.
  EXPECT_LT(count(), mostSoFar + 400);
}

TEST(Dungeon, HeartsGoOutOneByOneAndTheSettingsWork) {
  MinigameBot bot(Device::Mouse);
  // Called for its effect: the title then shows "BEST 4", which gives "Forget best floor"
  // something to clear.
  Game3::GetHighScore(4);
  const float volume = audio::volume();
  bot.run(R"(scene Game3
             until text "Go down"
             expect text "BEST 4"
             click Settings
             wait 1
             click Volume
             click "Forget best floor"
             click Done
             wait 1
             expect text "BEST 0"
             click "Go down")");
  // With 2 passed in, the second heart stays and the third goes out.
  DROSKManager::instance()->PlayerLifeLost(2);
  EXPECT_TRUE(findObject("Heart 2") && !findObject("Heart 3"));

  bot.run("click PauseButton \n click \"Start again\" \n wait 1");
  // After a fresh start the sound begins at nothing and rises to about half. The volume remembered
  // above is unchanged, so the click on Volume shows only in the fade.
  EXPECT_EQ(audio::fade(), 0);
  bot.wait(3);
  EXPECT_NEAR(audio::fade(), 0.5f, 0.02f);
  EXPECT_EQ(audio::volume(), volume);
}

TEST(TileGames, NoneSpoilsTheNextOrADate) {
  // These have to start in sorted order: next_permutation() stops once it wraps round to that
  // order, so only from there does the loop visit all six.
  std::vector<std::string> order{"Game1", "Game2", "Game3"};
  do {
    MinigameBot bot(Device::Keys);
    for (const std::string& scene : order) {
      bot.run("scene " + scene);
      ASSERT_EQ(findAll<Camera>().size(), 1u);
      if (scene == "Game1") {
        bot.readDialog();
        // The crowd's clock starts near 1:55, so running until 110 takes only a few seconds.
        const Game1& game = bot.the<Game1>();
        while (game.timeLeft() > 110) runWithCake(bot, game, true);
        EXPECT_GT(game.score, 10);
      } else if (scene == "Game2") {
        startBoards(bot);
        clearBoard(bot);
      } else {
        startDungeon(bot);
        clearFloor(bot);
        // Silences the dungeon, so that the fade of 1 expected in the date below shows that this
        // did not carry over.
        bot.the<Game3>().SetGameVolume(0);
      }
      // Game1 is left in the middle of its run, with the next scene loaded straight over it. The
      // other two go out through their pause screen.
      if (scene == "Game1") continue;
      bot.key("Escape");
      bot.choose(*findObject("Paused")->descendant("Exit"));
      bot.until("scene MainMenu");
    }
    // An ordinary date comes last, to show that time, sound, input directions, manager and camera
    // are free of the tile games.
    bot.run("scene VozDate1 \n read first until choices");
    EXPECT_EQ(time::scale(), 1);
    EXPECT_EQ(audio::fade(), 1);
    EXPECT_FALSE(DROSKManager::instance());
    EXPECT_FALSE(*DROSKCharacterController::flipHorizontalInput ||
                 *DROSKCharacterController::flipVerticalInput);
    EXPECT_FALSE(findObject("GameCamera"));
  } while (std::ranges::next_permutation(order).found);
}

// A finger on "Back to title" and a pad's press on the selected "Resume", in one frame.
TEST(TileGames, NoPauseStopsTheWayToTheTitle) {
  for (const std::string scene : {"Game2", "Game3"}) {
    SCOPED_TRACE(scene);
    MinigameBot bot(Device::Keys);
    bot.run("scene " + scene);
    if (scene == "Game2") startBoards(bot);
    if (scene == "Game3") startDungeon(bot);
    bot.key("Escape");
    bot.step();
    ASSERT_EQ(time::scale(), 0);
    findObject("Paused")->descendant("Exit")->get<Button>()->onClick();
    findObject("Paused")->descendant("Resume")->get<Button>()->onClick();
    bot.until("scene MainMenu", 10);
    // The pause had set this to 0, and the title would stand still if it stayed there.
    EXPECT_EQ(time::scale(), 1);
  }
}

TEST(Dungeon, AFloorThatFitsKeepsTheCameraOverItsMiddleEvenAfterOneThatPanned) {
  MinigameBot bot(Device::Keys);
  bot.run("scene Game3");
  const Camera& camera = *Camera::main();
  const Vec3 middle = camera.transform().position();
  // The point 60 units in front of the camera, so the floor ends below lie evenly about the middle
  // of its view.
  const Vec3 centre = middle + camera.transform().forward() * 60.0f;
  FloorCamera view;
  // Ends 200 apart are too far for one view, so the camera gets two different positions to pan
  // between.
  view.SetupCamera(camera, middle, {centre - axis::forward * 100.0f, centre + axis::forward * 100.0f});
  EXPECT_LT(view.at(0).z, view.at(1).z);
  // The same FloorCamera is used again with ends only 2 apart. Both positions must now be the
  // middle, with nothing left over from the pan.
  view.SetupCamera(camera, middle, {centre - axis::forward, centre + axis::forward});
  EXPECT_EQ(view.at(0), middle);
  EXPECT_EQ(view.at(1), middle);
}

}  // namespace
}  // namespace mt
