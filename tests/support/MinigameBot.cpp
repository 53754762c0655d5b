/*
 * Walks a player through the menus or the story into a minigame, and back out once its rank has
 * been read. The other bots play through the presses defined here, which turn one intention into
 * touch, mouse, key or pad input. Pointers act on a place on the screen, while keys and pad move
 * the selection and then submit. Control runs from an entering method to the game's own bot, then
 * to readRank, which presses the rank screen away, and last to one of the returning methods.
 */
#include "support/MinigameBot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "minigames/frame/MiniGameMenuController.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "narrative/StoryFlowchart.h"
#include "state/MainGameController.h"
#include "state/records/GlobalSave.h"

namespace mt {
namespace {

constexpr float movePause = 0.2f;  // seconds
constexpr float windowPause = 0.5f;
constexpr int mostSelectionMoves = 30;
// Indexed by int(device), as are the names in operator<<, so both lists must keep the order of
// Device: Keys is 2 and gives "key".
constexpr const char* readerDevices[] = {"finger", "mouse", "key", "pad"};

}  // namespace

std::ostream& operator<<(std::ostream& out, Device device) {
  constexpr const char* names[] = {"Touch", "Mouse", "Keys", "Pad"};
  return out << names[int(device)];
}

MinigameBot::MinigameBot(Device device, std::uint64_t seed)
    : MinigameBot(device, {.scene = "Blank", .seed = seed}) {
  // The delegated constructor has finished by now, so `device` is set when press() asks which
  // input to send.
  press();
}

MinigameBot::MinigameBot(Device device, DriverOptions options)
    : Driver(std::move(options)), device(device), reader{.device = readerDevices[int(device)]} {}

void MinigameBot::enterFromStory(const std::string& scene, const std::string& story,
                                 const std::string& block) {
  run(fmt::format("scene {} {}", story, block));
  // Reading stops as soon as the scene is active. The wait after it does not read, which keeps the
  // opening lines for the caller.
  readUntil([&] { return scenes::active() == scene; });
  until("scene " + scene);
}

void MinigameBot::enterFromMenu(const std::string& scene) {
  run("scene MainMenu");
  const auto& boxes = the<MiniGameMenuController>().MinigameBoxes;
  const auto box = std::ranges::find(boxes, scene, &MiniGameMenuController::MinigameBox::Scene);
  if (box == boxes.end()) throw Error("the menu has no box for {}", scene);
  // Adding the very date that the box names is what unlocks it, so this comes before the menu is
  // opened and the box chosen.
  MainGameController::Instance()->GlobalSave().AddMiniGameDate(box->DateToUnlock);
  openMenu();
  choose(*box->Obj);
  until("scene " + scene);
}

void MinigameBot::openTitle() {
  until("text \"Tap or press\"");
  press();
  wait(windowPause);
}

void MinigameBot::openMenu() {
  openTitle();
  choose(*findObject("MinigamesButton"));
  wait(windowPause);
}

// A fraction of the window and not a fixed pixel: 1280 by 720 gives (640, 432).
Vec2 MinigameBot::clearSpot() const { return Vec2(options().width, options().height) * Vec2(0.5f, 0.6f); }

void MinigameBot::pointAndPress(const Target& target) {
  device == Device::Touch ? tap(target) : click(target);
}

void MinigameBot::press() {
  if (points()) return pointAndPress(clearSpot());
  device == Device::Keys ? key("Space") : pad("a");
}

// Down and up are separate calls, so a press can last over many frames. Each hold(true) needs a
// hold(false), or the input stays down.
void MinigameBot::hold(bool down) {
  switch (device) {
    case Device::Touch:
      return down ? holdFinger(clearSpot()) : releaseFinger();
    case Device::Mouse:
      return down ? holdMouse(clearSpot()) : releaseMouse();
    case Device::Keys:
      return holdKey("Space", down);
    case Device::Pad:
      return holdPad("a", down);
  }
}

// Direction indexes both lists, so they must run up, down, left, right as it does.
void MinigameBot::moveSelection(Direction direction) {
  constexpr const char* keys[] = {"Up", "Down", "Left", "Right"};
  constexpr const char* buttons[] = {"dpup", "dpdown", "dpleft", "dpright"};
  device == Device::Keys ? key(keys[int(direction)]) : pad(buttons[int(direction)]);
  wait(movePause);
}

void MinigameBot::choose(Object& button) {
  if (points()) return pointAndPress(button);
  // The way is worked out anew after each move, so a move that lands somewhere unexpected corrects
  // itself. Down is the fallback when wayTo finds no way or an empty one. If the button is still
  // not selected after 30 moves this throws, where it would otherwise loop for good.
  for (int moves = 0; !button.get<Selectable>()->isSelected(); ++moves) {
    if (moves == mostSelectionMoves) throw Error("the selection does not reach {}", button.path());
    const auto way = wayTo(button);
    moveSelection(way && !way->empty() ? way->front() : Direction::Down);
  }
  press();
}

void MinigameBot::readUntil(const std::function<bool()>& condition, float limit) {
  reader.readUntil(*this, condition, limit);
}

void MinigameBot::readDialog() {
  readUntil([] { return !StoryFlowchart::current()->HasExecutingBlocks(); });
}

bool MinigameBot::ranked() const { return the<MiniScoreScreen>().showing(); }

MinigameBot::Rank MinigameBot::readRank(float limit) {
  const MiniScoreScreen& screen = the<MiniScoreScreen>();
  // Showing is not enough: the letter is read only after Ended is set and one more frame has run.
  until([&] { return screen.showing() && screen.Ended; }, limit);
  step();
  const auto& shown = screen.shownRank();
  const std::vector<std::string> texts = visibleTexts();
  // Looks for the letter among the texts on the screen, so a rank that is set but not displayed
  // fails here.
  if (std::ranges::find(texts, shown.RankLetter) == texts.end()) throw Error("the rank cannot be seen");
  // `top` compares addresses, not letters, so it holds only for the last element of ScoreList
  // itself, even if another entry had the same letter. Everything is read before the press below
  // sends the screen away.
  const Rank rank{screen.finalRank, shown.RankLetter, &shown == &screen.ScoreList.back()};
  press();
  return rank;
}

void MinigameBot::returnToStory(const std::string& story, const std::string& block) {
  readUntil([&] { return scenes::active() == story; });
  until("scene " + story);
  // Reaching the scene does not prove that the story resumed in the right place, so the block must
  // have run at least once.
  if (StoryFlowchart::current()->executionCount(block) == 0)
    throw Error("{} did not go on at {}", story, block);
}

void MinigameBot::returnToMenu() {
  readUntil([] { return scenes::active() == "MainMenu"; });
  until("scene MainMenu");
  // The menu scene can be there before its minigame page is open, so the page gets half a second
  // of its own.
  until("ModalMenu@MiniGameMenu.open == true", windowPause);
}

}  // namespace mt
