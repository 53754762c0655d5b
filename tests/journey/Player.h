#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/MinigameBot.h"

namespace mt {

class UiRect;

// Plays the whole game from its splash, with the best answers. Like any bot he acts only by input.
class Player : public MinigameBot {
 public:
  explicit Player(Device device);

  // Plays whatever comes, story or game, until that scene is uncovered.
  void playUntil(const std::string& scene);
  void playToTheHub();

  // These begin and end at the hub.
  void date(const std::string& dad, int number);
  void doSideQuests();
  std::vector<std::string> questsOnOffer() const;
  int heartsOf(const std::string& dad);

  // These begin at the hub, and end when their scene is uncovered.
  void startDate(const std::string& dad, int number);
  void startSideQuest(const std::string& chat);

  // Through the pause menu.
  void leaveForTheTitle() { leaveBy("ToTitle", "TitlePrompt", "MainMenu"); }
  void leaveForTheHub();
  // Quits, starts again and presses Play.
  void comeBackLater();

  void choose(const std::string& path);
  using MinigameBot::choose;
  void cancel(const std::string& button);
  // From the title's entries, and back to them.
  std::vector<std::string> picturesInTheGallery();

  // He quits once in each of these scenes, and must find it again as he left it.
  std::set<std::string> breaks;
  std::vector<std::string> route;             // every scene that he has played, in order
  std::map<std::string, std::string> grades;  // the letter on the score screen, by date

 private:
  void playScene(const std::string& scene);
  void takeABreak(const std::string& scene);
  void buildADad();
  void readScore();
  void watchCredits();
  void admirePicture();
  void scrollTo(const UiRect& control);
  void openProfile(const std::string& dad);
  void leaveBy(const std::string& entry, const std::string& prompt, const std::string& scene);

  std::string lastDate_;
};

}  // namespace mt
