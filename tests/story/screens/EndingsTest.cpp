/*
 * Plays the game from a dad's third date, or from an ending set by hand, through the credits to
 * the picture, the level select or the title. The fixture files finished dates into the current
 * run, a Reader picks the best or worst answers, and hurryUntil speeds the credits along.
 * Afterwards the tests look at the scene reached and at the endings and portraits in the global
 * save. The last test covers what the title and its gallery make of those portraits.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "playtest/Driver.h"
#include "playtest/Reader.h"
#include "shell/TransitionManager.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"
#include "state/records/DateInfo.h"
#include "state/records/GlobalSave.h"
#include "state/records/Ririrod.h"
#include "support/ChosenDad.h"

namespace mt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Endings : public testing::Test {
 protected:
  MainGameController& controller() { return *MainGameController::Instance(); }
  GlobalSave saved() { return controller().CheckForGlobalSave(); }

  // Files dates one and two with 40 points of a range from 0 to 40, or with none. The percentages
  // are tallied once, after both dates are finished, so that the third date starts from the pair.
  void fileTwoDates(const std::string& dad, bool well) {
    for (int number : {1, 2}) {
      currentRun::date() = DateInfo::make(dad, number, fmt::format("{}Date{}", dad, number));
      currentRun::date()->SetMinMaxPoints(dad, 0, 40);
      currentRun::date()->AddPoints(dad, "Dad", well ? 40 : 0);
      controller().FinishDate();
    }
    currentRun::tallyPercentages();
  }

  // With the best answers, or the worst.
  void readUntil(bool well, const std::function<bool()>& done) {
    Reader{.device = "key", .choose = well ? Reader::best : Reader::worst}.readUntil(game, done, 900);
  }

  // Leaves the run at the end of the score screen of date three, with Return already pressed. The
  // first two dates must be filed before the third is started, since its ending is reached with
  // their results in the run.
  void playThirdDate(const std::string& dad, bool well) {
    const std::string date = dad + "Date3";
    fileTwoDates(dad, well);
    controller().StartNewDate(dad, 3);
    game.until("scene " + date);
    // Waits for the loading to end as well, so that the scene name tested next is the one arrived
    // at and not one in passing.
    const auto left = [&] { return scenes::active() != date && !TransitionManager::IsSceneLoading(); };
    readUntil(well, left);
    if (scenes::active() != "ScoreScreen") {  // a minigame, which has tests of its own
      // Returns to the same date at the block AFTER_MINIGAME, as if the minigame had been played,
      // and reads on from there to the score screen.
      TransitionManager::Instance()->SwipeIn(date, true, "AFTER_MINIGAME", 0, false);
      game.until("scene " + date);
      readUntil(well, left);
    }
    game.run("until text \"TAP TO CONTINUE\" \n key Return");
  }

  void readToTheCredits() {
    readUntil(true, [&] { return game.holds("scene Credits"); });
  }
  void hurryUntil(const std::string& scene) {
    // Each round holds Space for two seconds, and the rounds stop as soon as the credits are left.
    // Ten rounds, or twenty seconds of holding, are the limit, so credits that never end fail at
    // the wait below instead of hanging.
    for (int presses = 0; presses < 10 && scenes::active() == "Credits"; ++presses)
      game.run("hold key Space \n wait 2 \n release key Space");
    game.until("scene " + scene, 10);
  }
  void endAs(const std::string& dad, const std::string& ending, const std::string& rovivu = "") {
    // The assignment replaces the whole map, so other texts set earlier in a test, such as a
    // player's name, are gone after it.
    currentRun::texts() = {{"RomancedDad", dad}, {"DadEndingKey", ending}, {"RovivuEndingKey", rovivu}};
  }
  void openTitle() { game.run("scene MainMenu \n until text \"Tap or press\" \n key Return \n wait 1"); }
  bool selected(const std::string& path) { return findObject(path)->get<Selectable>()->isSelected(); }

  Driver game{{.scene = "Blank"}};
};

class EachDad : public Endings, public testing::WithParamInterface<const char*> {};
// Runs each EachDad test once per dad and uses his name as the suffix. GoogleTest accepts only
// letters, digits and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Endings, EachDad, testing::ValuesIn(Utils::DAD_NAMES),
                         [](auto& info) { return info.param; });

TEST_P(EachDad, TheBestAnswersWinHisPicture) {
  const std::string dad = GetParam();
  playThirdDate(dad, true);
  readToTheCredits();
  hurryUntil("Pinup");
  game.run("until text \"TAP TO CONTINUE\" \n tap 0.5 0.5 \n until scene ShittyLevelSelect");
  EXPECT_THAT(saved().CompletedEndings, Contains(dad + "_Good"));
  EXPECT_THAT(saved().PortraitsUnlocked, ElementsAre(dad));
}

TEST_P(EachDad, TheWorstAnswersEndInFriendship) {
  const std::string dad = GetParam();
  playThirdDate(dad, false);
  readToTheCredits();
  hurryUntil("ShittyLevelSelect");
  EXPECT_THAT(saved().CompletedEndings, Contains(dad + "_Bad"));
  // A bad ending goes from the credits straight to the level select, and no picture is unlocked on
  // the way.
  EXPECT_THAT(saved().PortraitsUnlocked, IsEmpty());
}

TEST_F(Endings, TheChosenDadJoinsTheLodgeAfterRaduvisThirdDate) {
  // The Lodge ending is set up in the run before Raduvi's date is played: the chosen dad, the
  // number 2 and two good dates with Revovi. After the score screen the story must then turn to
  // CultEnding.
  currentRun::dad() = chosenDad();
  currentRun::setNumber("IFuckedRevovi", 2);
  fileTwoDates("Revovi", true);
  playThirdDate("Raduvi", true);
  game.until("scene CultEnding", 5);
  readToTheCredits();
  hurryUntil("ShittyLevelSelect");
  EXPECT_THAT(saved().CompletedEndings, Contains("Lodge"));
}

TEST_F(Endings, TheSeventhPictureBringsTheBarbecueOnce) {
  // Six pictures are already won and Voz brings the seventh. That visit to Pinup must add the
  // barbecue as well, which makes eight entries with "Barbeque" last, and the run's RomancedDad
  // changes to match.
  controller().GlobalSave().PortraitsUnlocked = {"Vorov", "Vudiv", "Zazeve", "Zovu", "Raduvi", "Revovi"};
  endAs("Voz", "Voz_Good");
  game.run(R"(scene Pinup
              pad a
              until text "TAP TO CONTINUE"
              expect text "Voz, open at last"
              pad a
              until text "All seven returned!" within 2
              wait 0.5
              pad a
              until text "Everyone, in the back yard" within 2
              until text "TAP TO CONTINUE"
              pad a
              until scene ShittyLevelSelect within 6)");
  EXPECT_EQ(saved().PortraitsUnlocked.size(), 8u);
  EXPECT_EQ(saved().PortraitsUnlocked.back(), "Barbeque");
  EXPECT_EQ(currentRun::texts()["RomancedDad"], "Barbeque");
}

TEST_F(Endings, ANameWithoutAPictureUnlocksNothing) {
  // A dad outside the known names gets the default picture, and his good ending must not put his
  // name among the portraits.
  endAs("Roda", "Roda_Good");
  game.run(R"(scene Pinup
              until text "Back in five minutes" within 2
              expect Image@Picture.sprite == "Image/Pinups/Default")");
  EXPECT_THAT(controller().GlobalSave().PortraitsUnlocked, IsEmpty());
}

TEST_F(Endings, TheCreditsQuickenWhileAKeyIsHeld) {
  game.run("scene Credits \n set CreditsController.speed 10");
  // Measures how far the roll moves in the given time, so the checks below are distances and not
  // speeds.
  const auto rollsIn = [&](float duration) {
    const UiRect& roll = *findObject("Roll")->get<UiRect>();
    const float from = roll.anchoredPosition().y;
    game.wait(duration);
    return roll.anchoredPosition().y - from;
  };
  EXPECT_NEAR(rollsIn(1), 10, 1);
  game.holdKey("Space");
  // From a base of 10 a second, the held key gives 300 in five seconds, or 60 a second, then 300
  // in three, or 100 a second, then 150 in one. Pressing another key drops the pace back to the
  // first stage, 60.
  EXPECT_NEAR(rollsIn(5), 300, 4);
  EXPECT_NEAR(rollsIn(3), 300, 4);
  EXPECT_NEAR(rollsIn(1), 150, 4);
  game.key("x");
  EXPECT_NEAR(rollsIn(1), 60, 4);
}

TEST_F(Endings, RovivusGiftWaitsTwoSecondsForAKey) {
  // The key comes 1.5 seconds after the release, inside the two seconds, and must be ignored: five
  // seconds later the credits are still up. The click after that does leave.
  endAs("", "Voz_Good", "Rovivu_Good");
  game.run(R"(scene Credits
              hold key Space
              until text "Under the counter"
              release key Space
              wait 1.5
              key Space
              wait 5
              expect scene Credits
              click 0.5 0.5
              until scene ShittyLevelSelect within 5)");
}

TEST_F(Endings, CreditsFromTheTitleReturnToIt) {
  openTitle();
  // An ending is in the run here, but credits opened by the title's button must still lead back to
  // the title and not on to a picture.
  endAs("Voz", "Voz_Good");
  game.run("click \"Credits\" \n until scene Credits");
  hurryUntil("MainMenu");
}

TEST_F(Endings, TheGalleryAndTheTitleShowWhatWasWon) {
  // "Nobody" has no picture and must take up no place. The other three keep their order, with Voz
  // and Barbeque in the first row and Vorov under Voz, which is the layout the walk below relies
  // on.
  controller().GlobalSave().PortraitsUnlocked = {"Voz", "Nobody", "Barbeque", "Vorov"};
  openTitle();
  EXPECT_EQ(game.get("Image@Faces/Voz/Face.material"), Value());
  EXPECT_EQ(game.get("Image@Faces/Zovu/Face.material"), Value("story/Locked"));

  game.run("click GalleryButton \n wait 0.5 \n expect not text \"three good dates\"");
  // Each step starts from the selection the last one left, so the order matters. Down from
  // Barbeque stays put because nothing lies below it, while Right goes on to Vorov in the next
  // row.
  const std::pair<const char*, const char*> walk[] = {
      {"Down", "Voz thumb"},    {"Right", "Barbeque thumb"}, {"Down", "Barbeque thumb"},
      {"Right", "Vorov thumb"}, {"Up", "Voz thumb"},         {"Left", "Gallery/MenuRoot/Secondary Button"},
      {"Down", "Voz thumb"},    {"Down", "Vorov thumb"}};
  for (const auto& [key, target] : walk) {
    game.key(key);
    EXPECT_TRUE(selected(target)) << key << " to " << target;
  }
  game.run(R"(key Return
              wait 0.5
              expect Image@Viewer/MenuRoot/Picture.sprite == "Image/Pinups/Vorov"
              key Escape
              wait 0.5)");
  // Closing the viewer must give the selection back to the thumbnail that opened it, or keys and
  // pads would lose their place.
  EXPECT_TRUE(selected("Vorov thumb"));
  game.run("tap \"Vorov thumb\" \n wait 0.5");
  EXPECT_TRUE(findObject("Viewer"));
  game.run("tap 0.5 0.5 \n wait 0.5 \n tap \"Gallery/MenuRoot/Secondary Button\" \n wait 0.5");
  EXPECT_FALSE(findObject("Gallery"));
}

}  // namespace
}  // namespace mt
