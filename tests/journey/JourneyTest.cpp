/*
 * Plays long stretches of the game as a person would and checks what they leave behind: hearts,
 * chats, grades, endings and pictures. The Player does the walking, and the tests steer it through
 * reader.choose, which picks the answers, and breaks, the scenes in which it quits and returns.
 * Its route and grades then tell what happened. Two tests run once for each device, and two longer
 * ones keep to a single device.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "hub/messenger/ChatHead.h"
#include "journey/Player.h"
#include "state/MainGameController.h"
#include "state/Utils.h"
#include "state/records/GlobalSave.h"
#include "support/bots/ArcadeBot.h"

namespace mt {
namespace {

using namespace testing;

int chats() { return int(findAll<ChatHead>().size()); }

// Takes the folder and its slash off each name: for the folder dates, the first 5 + 1 characters
// go, which leaves the bare scene name that the Player compares with.
std::vector<std::string> scenesIn(const std::string& folder) {
  std::vector<std::string> names = resources::names("scenes", folder + "/");
  for (std::string& name : names) name.erase(0, folder.size() + 1);
  return names;
}

void leaveTheCabinet(Player& player) {
  player.choose("PauseButton");
  player.choose(*findObject("Paused")->descendant("Exit"));
  player.returnToMenu();
}

class JourneyOn : public TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, JourneyOn, ValuesIn(everyDevice), PrintToStringParamName());

TEST_P(JourneyOn, ThreeDatesLeadToAnEndingAndItsPictureHangsInTheGallery) {
  // The device's number picks the dad, so each device plays a different one. The array needs an
  // entry for every device.
  const std::string dad = std::array{"Vudiv", "Vorov", "Voz", "Zazeve"}[int(GetParam())];
  Player player(GetParam());
  player.playToTheHub();
  EXPECT_THAT(player.route, IsSupersetOf(scenesIn("opening")));
  EXPECT_EQ(player.heartsOf(dad), 0);
  EXPECT_EQ(chats(), 1);

  for (const int number : {1, 2}) {
    player.date(dad, number);
    EXPECT_EQ(player.heartsOf(dad), number);
    // One chat is there from the start and each finished date brings another, which gives 2 and
    // then 3.
    EXPECT_EQ(chats(), 1 + number);
  }
  player.doSideQuests();
  // Emptied so that the last four entries can only come from this date. The hub itself is not in
  // the route, because playUntil stops at its goal before noting it.
  player.route.clear();
  player.date(dad, 3);
  EXPECT_THAT(std::vector(player.route.end() - 4, player.route.end()),
              ElementsAre("ScoreScreen", "Epilogue", "Credits", "Pinup"));
  EXPECT_EQ(player.heartsOf(dad), 3);
  EXPECT_THAT(MainGameController::Instance()->GlobalSave().CompletedEndings,
              ElementsAre(dad + "_Good", "Rovivu_Good"));

  player.leaveForTheTitle();
  player.openTitle();
  EXPECT_THAT(player.picturesInTheGallery(), ElementsAre(dad));
}

TEST_P(JourneyOn, WhatIsLeftHalfWayDoesNotCountAndCanBeDoneAgain) {
  Player player(GetParam());
  player.playToTheHub();
  // A finished date with another dad gives the run something to keep. It accounts for the second
  // chat expected below, which must neither vanish nor be joined by a third.
  player.date("Revovi", 1);
  // The date is left once in its own scene and once in the minigame on its way. The worst answers
  // given there must not spoil the S earned at the end.
  for (const char* leftIn : {"VorovDate1", "Golf"}) {
    player.reader.choose = Reader::worst;
    player.startDate("Vorov", 1);
    player.playUntil(leftIn);
    player.wait(2);
    player.leaveForTheHub();
    player.comeBackLater();
    player.playToTheHub();
    EXPECT_EQ(player.heartsOf("Vorov"), 0);
    EXPECT_EQ(chats(), 2);
  }

  const std::vector<std::string> offered = player.questsOnOffer();
  // at throws if no quest is on offer. A quest that is started and left must stay on the list, in
  // the same place.
  player.startSideQuest(offered.at(0));
  player.leaveForTheHub();
  EXPECT_EQ(player.questsOnOffer(), offered);

  const std::vector<std::string> quests = scenesIn("sidequests");
  player.breaks = {quests.begin(), quests.end()};
  player.doSideQuests();
  EXPECT_THAT(player.questsOnOffer(), IsEmpty());
  player.reader.choose = Reader::best;
  player.date("Vorov", 1);
  EXPECT_EQ(player.grades["VorovDate1"], "S");
}

TEST(Journey, QuittingWhereThereIsNoPauseMenuLosesNoDateAndNoPicture) {
  Player player(Device::Keys);
  // Plays as far as the scene, quits there and names the scene in which the game must pick up
  // again.
  const auto quitIn = [&](const std::string& scene, const std::string& resumed) {
    player.playUntil(scene);
    player.wait(1);
    player.comeBackLater();
    EXPECT_EQ(scenes::active(), resumed) << "after quitting in " << scene;
  };
  quitIn("BuildADad", "IntroPart1");
  player.playToTheHub();
  for (int number = 1; number <= Utils::DatesPerDad; ++number) {
    player.startDate("Raduvi", number);
    // Quitting at the score goes back to the date's own scene, so the date is played again. The
    // heart count below shows that it still counts once.
    quitIn("ScoreScreen", fmt::format("RaduviDate{}", number));
    if (number == Utils::DatesPerDad) {
      quitIn("Credits", "Epilogue");
      // Coming back to the Epilogue means that it and the credits are played a second time on the
      // way to the picture.
      quitIn("Pinup", "Epilogue");
    }
    player.playToTheHub();
    EXPECT_EQ(player.heartsOf("Raduvi"), number);
  }
  EXPECT_THAT(player.grades, Each(Pair(_, "S")));
  EXPECT_THAT(MainGameController::Instance()->GlobalSave().PortraitsUnlocked, ElementsAre("Raduvi"));
}

TEST(Journey, OneRunPlaysEverythingAndWinsAllEightPictures) {
  Player player(Device::Mouse);
  // The Player takes a scene off this set when it quits there, so whatever is left at the end was
  // never reached.
  for (const char* folder : {"dates", "interludes", "minigames", "sidequests"}) {
    for (const std::string& scene : scenesIn(folder)) player.breaks.insert(scene);
  }
  player.breaks.insert({"NewHouse", "MeetVorov", "MeetRevovi", "Cookout", "Epilogue"});
  player.playToTheHub();
  for (int number = 1; number <= Utils::DatesPerDad; ++number) {
    for (const char* dad : Utils::DAD_NAMES) {
      player.date(dad, number);
      player.doSideQuests();
    }
    player.comeBackLater();
    player.playToTheHub();
  }
  EXPECT_THAT(player.breaks, ElementsAre("Game2", "Game3")) << "he has been in every other scene";
  // Seven dads with three dates each make 21 grades.
  EXPECT_THAT(player.grades, AllOf(SizeIs(21), Each(Pair(_, "S"))));
  for (const char* dad : Utils::DAD_NAMES) EXPECT_EQ(player.heartsOf(dad), 3) << dad;

  player.restart();
  player.openTitle();
  // One picture for each of the seven dads, and the Barbeque as the eighth.
  EXPECT_THAT(player.picturesInTheGallery(), UnorderedElementsAre("Vorov", "Vudiv", "Zazeve", "Zovu",
                                                                  "Raduvi", "Voz", "Revovi", "Barbeque"));

  player.choose("MinigamesButton");
  EXPECT_TRUE(player.holds("text \"12 of 12\""));
  // The story did not pass through these two games, so they are played from the menu.
  player.choose("Boxes/Game2");
  player.until("scene Game2");
  startBoards(player);
  clearBoard(player);
  leaveTheCabinet(player);
  player.choose("Boxes/Game3");
  player.until("scene Game3");
  startDungeon(player);
  clearFloor(player);
  leaveTheCabinet(player);
}

}  // namespace
}  // namespace mt
