/*
 * Plays a whole date and breaks it off on the way, to prove that continuing brings back the same
 * moment and the same points. playThrough lets the story come to rest, records the moment,
 * interrupts, rests again and compares, then reads on to the next stop. The tests differ in how
 * they interrupt and in which answer they pick. The last one compares only the final points of a
 * disturbed and an undisturbed run.
 */
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "narrative/StoryMusicPlayer.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/StoryWriter.h"
#include "narrative/stage/StoryCharacter.h"
#include "shell/TransitionManager.h"
#include "state/Run.h"
#include "support/FrontDoor.h"

namespace mt {
namespace {

constexpr const char* lastLine = "text \"I walk home without\"";

class ContinuingADate : public FrontDoor {
 protected:
  // Until the story waits for the player. The minigame is skipped.
  void comeToRest() {
    // A change of scene ends the wait too, because the minigame offers neither a choice nor a
    // waiting line to stop at.
    game.until([] {
      const Ref<StoryWriter> writer = findFirst<StoryWriter>();
      return scenes::active() != "VorovDate1" || MenuBox::offersChoice() ||
             (writer && writer->IsWaitingForInput());
    });
    game.wait(0.7f);  // portraits may still be gliding
    if (scenes::active() == "VorovDate1") return;
    game.until("scene Golf");
    // Returns to the date at the block after the minigame, as if it had been played. The call to
    // itself below then finds the first stop there.
    TransitionManager::Instance()->SwipeIn("VorovDate1", true, "AFTER_MINIGAME", 0, false);
    game.until("scene VorovDate1");
    comeToRest();
  }

  void readOn(int answer) {
    // On a plain line the loop does not run and Return simply turns it. At a choice, answer 2
    // means two steps down and then Return.
    for (int i = 0; MenuBox::offersChoice() && i < answer; ++i) game.key("Down");
    game.key("Return");
  }

  void closeAndContinue() {
    game.restart();
    openMainMenu();
    game.key("Return");
  }

  std::string points() {
    return game.run("get MainGameController.currentGameState.currentDadDate.DateScores");
  }

  // All that the player sees and hears, and his points.
  std::string moment() {
    std::string seen = points();
    for (const ui::VisibleText& text : ui::visibleTexts()) {
      // The saving notice comes and goes by itself, so it would make two equal moments differ.
      if (!text.text.starts_with("Saving")) seen += text.text + "\n";
    }
    for (const StoryCharacter* character : findAll<StoryCharacter>()) {
      // Characters parked at a position whose name begins with "OS" are left out, as they are not
      // in view.
      if (character->portraitImage && !character->position->name.starts_with("OS"))
        seen += fmt::format("{} at {}\n", character->portraitImage->sprite->name, character->position->name);
    }
    for (const Image* image : findAll<Image>()) {
      if (image->sprite && image->sprite->name.starts_with("Image/FacialExpressions/"))
        seen += image->sprite->name + "\n";
    }
    const Vec3 eye = Camera::main()->transform().position();
    const auto& music = StoryMusicPlayer::get().clip();
    return seen + fmt::format("{:.1f} {:.1f} {:.1f} {}", eye.x, eye.y, Camera::main()->orthographicSize,
                              music ? music->name : "silence");
  }

  // Calls `interrupt` on every line and choice, and expects to be back there after it.
  void playThrough(int answer, const std::function<void()>& interrupt) {
    startDate();
    for (int stop = 0;; ++stop) {
      comeToRest();
      const std::string before = moment();
      const bool choosing = MenuBox::offersChoice();
      interrupt();
      game.until("scene VorovDate1", 5);
      comeToRest();
      // Continuing from a choice can land on the line before it. That line must be read first, or
      // it would be compared with the choice.
      if (choosing && !MenuBox::offersChoice()) {  // the line that leads to them comes first
        readOn(answer);
        comeToRest();
      }
      ASSERT_EQ(moment(), before) << "at stop " << stop;
      // Tested after the comparison, so that the last line is interrupted as well.
      if (game.holds(lastLine)) return;
      readOn(answer);
      // comeToRest returns at once while a line is still waiting, so the press gets a moment to
      // take effect.
      game.wait(0.1f);
    }
  }
};

// Each takes other answers, so that together they pass every line.
TEST_F(ContinuingADate, AfterClosingTheGame) {
  playThrough(0, [&] { closeAndContinue(); });
}

TEST_F(ContinuingADate, AfterLeavingForTheTitle) {
  playThrough(1, [&] {
    game.run(
        "pad start\nwait 0.4\npad dpup\npad a\nwait 0.4\npad dpright\npad a\nuntil scene MainMenu within 5");
    // Forgets the run in memory, so that what comes back can only have been read from a save.
    currentRun::clear();
    game.run("until text \"Tap or press\"\npad a\nwait 0.4\npad a");
  });
}

TEST_F(ContinuingADate, FromTheLoadList) {
  keepManySaves();
  playThrough(2, [&] {
    // With the older saves gone, the list opened further down can offer only what is saved from
    // here on.
    deleteEverySave();
    game.run("key Escape\nwait 0.4\nkey Down\nkey Return\nwait 0.4\nscene MainMenu");
    currentRun::clear();
    openMainMenu();
    game.run("key Return\nwait 0.4\nkey Return");
  });
}

TEST_F(ContinuingADate, ClosingTheGameBetweenTwoLinesCountsNoPointTwice) {
  const auto finalPoints = [&](bool closing) {
    startDate();
    // The comma makes the story come to rest before every test for the last line, the first
    // included.
    for (int stop = 0; comeToRest(), !game.holds(lastLine); ++stop) {
      readOn(0);
      // Closes the game 0 to 4 frames after the press, changing with the stop, to hit different
      // moments between two lines.
      game.step(closing ? stop % 5 : 5);
      if (!closing || MenuBox::offersChoice()) continue;
      closeAndContinue();
      game.until([] { return scenes::active() == "VorovDate1"; }, 5);
    }
    return points();
  };
  const std::string undisturbed = finalPoints(false);
  // Makes sure that the undisturbed run did score, since two runs without points would be equal
  // too.
  EXPECT_NE(undisturbed.find("\"totalMax\":40"), undisturbed.npos) << undisturbed;
  EXPECT_EQ(finalPoints(true), undisturbed);
}

}  // namespace
}  // namespace mt
