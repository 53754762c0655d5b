/*
 * Puts a finished date into the current run, opens the score screen and checks what it shows,
 * sounds and saves. Most tests go through finishDate, which scores a date within a range of 8
 * points, and then follow the screen by its texts, such as RANK or the prompt to continue. Others
 * work below the screen: one goes through the captions of the ScoreSheet, and one runs the
 * controller's countdown by itself.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "playtest/Driver.h"
#include "shell/TransitionManager.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"
#include "state/menus/RetrySaveLoad.h"
#include "state/records/DateInfo.h"
#include "state/records/GlobalSave.h"
#include "story/score/ScoreScreenController.h"
#include "story/score/ScoreScreenOptions.h"

namespace mt {
namespace {

using testing::Contains;
using testing::StartsWith;

class ScoreScreen : public testing::Test {
 protected:
  // One answer, worth that much of a range from 0 to 8.
  void finishDate(const std::string& dad, int number, int points) {
    const auto date = DateInfo::make(dad, number, fmt::format("{}Date{}", dad, number));
    date->SetMinMaxPoints(dad, 0, 8);
    date->AddPoints(dad, "Dad", points);
    // The date must be in the run before the scene is opened, because the screen grades whatever
    // date it finds there.
    currentRun::date() = date;
    game.run("scene ScoreScreen");
  }
  std::string textOf(const std::string& path) { return game.get("Text@" + path + ".text").asText(); }

  Driver game{{.scene = "Blank"}};
};

TEST_F(ScoreScreen, TheBadgeTheVoiceAndTheSavedLetterAgree) {
  struct Case {
    const char* dad;
    int points;
    std::string letter, total;
  };
  // With a range from 0 to 8, no points earn a D, 4 points a B and all 8 an S. The totals differ
  // with the letter, while the Dad and Daddy numbers checked below are the same for all three.
  for (const Case& date : {Case{"Vorov", 0, "D", "00003849"}, Case{"Voz", 4, "B", "49384640"},
                           Case{"Zovu", 8, "S", "98765430"}}) {
    finishDate(date.dad, 1, date.points);
    // Read back right after the scene opens, before the badge is shown, so the letter has to be
    // saved without waiting for the animation.
    const GlobalSave onDisk = MainGameController::Instance()->CheckForGlobalSave();
    EXPECT_EQ(onDisk.AllDadDateHistory.DateList(date.dad)->at(0)->rank, date.letter);

    // The voice is checked 0.7 seconds after the rank appears and the numbers two seconds later,
    // when the counting has come to rest. Changing the screen's timing means changing these waits
    // too.
    game.run("until text RANK \n wait 0.7");
    EXPECT_THAT(audio::playing(),
                Contains(StartsWith(fmt::format("Audio/Voices/{}/DateEnd/{}/", date.dad, date.letter))));
    game.wait(2);
    EXPECT_EQ(textOf("Badge/Letter"), date.letter);
    EXPECT_EQ(textOf("Total/Number"), date.total);
    EXPECT_EQ(textOf("Dad/Number"), "987654");
    EXPECT_EQ(textOf("Daddy/Number"), "000384");
  }
}

TEST_F(ScoreScreen, AHeldKeyLeavesOnlyAtTheEndAndNothingClips) {
  finishDate("Vudiv", 1, 8);
  audio::startRecording();
  // The key stays down for the rest of the test. A second after the rank the screen must not yet
  // be leaving, but the same hold has to carry it to RovivuAccepted within the last wait.
  game.run("hold key Return \n until text RANK \n wait 1");
  EXPECT_FALSE(TransitionManager::IsSceneLoading());
  // The recording covers the score sequence up to the rank. Its loudest sample must stay below
  // 0.95, short of the full scale of 1 where sound clips.
  EXPECT_LT(audio::stopRecording().peak(), 0.95f);
  for (int row = 1; row <= 6; ++row) {
    const float tape = UiRect::of(*findObject(fmt::format("Row{}/Gauge/Travel/Tape", row)))->width();
    EXPECT_THAT(tape, testing::AllOf(testing::Gt(194.2f), testing::Le(450)));
  }
  game.run("until scene RovivuAccepted within 6");
}

TEST_F(ScoreScreen, AnswersToAPromptOverItDoNotAlsoLeave) {
  finishDate("Zovu", 2, 8);
  game.run("until text \"TAP TO CONTINUE\"");
  for (const char* answer : {"click Retry", "key Escape"}) {
    // Each answer closes the prompt, so it is raised again for each round. The click and the key
    // must be used up by the prompt, and only the Return after the loop, with no prompt open, may
    // leave the screen.
    RetrySaveLoad::Instance()->EnableMenu(false);
    game.run(fmt::format("until text Retry within 1 \n wait 0.5 \n {} \n wait 1 \n expect not text Retry",
                         answer));
    EXPECT_EQ(scenes::active(), "ScoreScreen") << answer;
  }
  game.run("key Return \n until scene RovivuAccepted within 6");
}

TEST_F(ScoreScreen, ADateItCannotGradeIsPassedOnWithAWarning) {
  const auto noPoints = DateInfo::make("Voz", 2, "VozDate2");
  // Gives Voz's date a range for Vorov only, so the date has points but none that belong to its
  // own dad.
  noPoints->SetMinMaxPoints("Vorov", 0, 8);
  for (const auto& [date, why] :
       {std::pair(DateInfo::make("Intro", 1, "IntroPart1"), "the screen has no sheet for him"),
        {DateInfo::make("Vorov", 4, "VorovDate4"), "its number lies outside 1 to Utils::DatesPerDad"},
        {noPoints, "it holds no points of his"}}) {
    currentRun::date() = date;
    TransitionManager::Instance()->SwipeIn("ScoreScreen", true, "", 0, false);
    // Arrival is awaited first, because before the swipe is done the active scene is also not
    // ScoreScreen and the second wait could be met too early.
    game.until([] { return scenes::active() == "ScoreScreen"; });
    game.until([] { return scenes::active() != "ScoreScreen" && !TransitionManager::IsSceneLoading(); }, 10);
    EXPECT_TRUE(game.logged(fmt::format("{} (date {} of {}) is left ungraded: {}", date->sceneName,
                                        date->dateNumber, date->DadName, why)))
        << why;
    // Only the intro's next scene is pinned down. For the other two dates it is enough that the
    // screen is left and the warning logged.
    if (date->DadName == "Intro") {
      EXPECT_EQ(scenes::active(), "ShittyLevelSelect");
    }
  }
}

TEST_F(ScoreScreen, EveryDateHasCaptionsAndFaces) {
  const ScoreSheet sheet;
  for (const std::string dad : Utils::DAD_NAMES) {
    const ScoreScreenOptions options = sheet.BuildOptions(dad).value();
    for (const std::string& face : options.rankFaces)
      EXPECT_TRUE(resources::locate(resources::cooked, "Image/FacialExpressions/" + dad + "/" + face))
          << face;
    // The 60 draws run through date numbers 1, 2 and 3, twenty times each, so a pair that only
    // sometimes repeats itself has many chances to show.
    for (int draw = 0; draw < 60; ++draw) {
      const int number = draw % 3 + 1;
      const Captions picked = sheet.pickCaptions(options, number);
      // Captions come in pairs, 0 with 1, 2 with 3 and 4 with 5, and the two of a pair must
      // differ. Caption 3 comes from the list at index 0, which serves any date, and caption 5
      // from the list of the date's own number.
      for (int i = 0; i < 6; i += 2) EXPECT_NE(picked[i], picked[i + 1]);
      EXPECT_THAT(options.jokeStats[0], Contains(picked[3]));
      EXPECT_THAT(options.jokeStats[number], Contains(picked[5]));
    }
  }
}

TEST_F(ScoreScreen, ThePromptTakesTurnsWithTipsThatFit) {
  finishDate("Vorov", 2, 4);
  game.run(R"(until text "TAP TO CONTINUE"
              until text "Dad Tip #" within 3.1
              expect Text@Prompt/Words.size == 34
              until text "TAP TO CONTINUE" within 3.1
              expect Text@Prompt/Words.size == 46
              set DadviceBlink.dadviceOnly true
              set DadviceBlink.blinkRate 0)");
  std::set<std::string> tips;
  // With tips only and a blink rate of 0, 1200 frames leave about thirteen for each of the 92
  // tips. The insertion succeeds only for a tip not seen before, so the overflow check runs once
  // per tip and not on each frame.
  for (int frame = 0; frame < 1200; ++frame) {
    game.step();
    if (tips.insert(textOf("Prompt/Words")).second) game.run("expect not overflow");
  }
  EXPECT_EQ(tips.size(), 92u);
  EXPECT_THAT(tips, Contains("Dad Tip #53: Pet every dog"));
}

TEST_F(ScoreScreen, CountingDownPoursOneDigitAfterAnother) {
  finishDate("Vorov", 1, 4);
  ScoreScreenController& screen = *findFirst<ScoreScreenController>();
  // The animator and the running sequences are stopped so that nothing but the countdown started
  // below writes to the texts.
  screen.object().get<Animator>()->setEnabled(false);
  screen.stopSequences();
  std::vector<std::string> shown;
  for (const Task count = screen.start(screen.CountDown(2012, screen.dateText)); !count.done(); game.step())
    shown.push_back(screen.dateText->text);
  // The loop notes the text on each frame, so repeats are cut to leave the changes. std::unique
  // joins only neighbours, which is enough here, and the erase removes the rest.
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  // The digits of 2012 run down one at a time from the right: 2 to 0, then 1 to 0, the hundreds
  // are already 0, then 2 to 0. What is taken away goes to the total, which ends at the full 2012.
  EXPECT_THAT(shown, testing::ElementsAre("2011", "2010", "2000", "1000", "0000"));
  EXPECT_EQ(screen.scoreNumbersMap["total"]->text, "002012");
}

}  // namespace
}  // namespace mt
