/*
 * Plays by looking at the screen anew before each move. persist repeats a move until its condition
 * holds or a real-time limit runs out; moveOn and moveOut choose that move from the scene and the
 * open windows, and choose, press and cancel turn it into input for the device in hand. No plan is
 * kept between moves, so a press that had no effect is simply followed by another look.
 */
#include "soak/SensiblePlayer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "hub/messenger/ChatHead.h"
#include "hub/messenger/SideQuestManager.h"
#include "narrative/dialog/MenuBox.h"
#include "playtest/Dice.h"
#include "playtest/Driver.h"
#include "shell/TransitionManager.h"
#include "shell/menus/ModalMenu.h"
#include "state/Utils.h"
#include "state/menus/SaveMenuController.h"
#include "tilegames/drosk/Hud.h"

namespace mt {
namespace {

constexpr float longestScene = 600;  // seconds, for a fast reader
constexpr float longestWayOut = 300;
constexpr float glance = 0.3f;  // for a window to open or close
constexpr int mostSelectionMoves = 40;

bool covered() { return TransitionManager::Instance()->hidesScene(); }
// A scene counts as reached only once the transition has uncovered it.
bool at(const std::string& scene) { return scenes::active() == scene && !covered(); }
Vec2 middle(const Object& control) { return UiRect::of(control)->screenBounds().center(); }

bool usable(const Object* control) {
  const Selectable* selectable = control ? control->tryGet<Selectable>() : nullptr;
  return selectable && selectable->isReachable();
}

}  // namespace

SensiblePlayer::SensiblePlayer(Driver& driver, Dice& dice, std::string device)
    : driver_(driver), dice_(dice), device_(std::move(device)) {}

// done is tested before anything else, so nothing is pressed when the aim already holds. The limit
// is checked only between moves, so a slow move can overrun it.
void SensiblePlayer::persist(const std::string& aim, float limit, const std::function<bool()>& done,
                             const std::function<void()>& move) {
  for (const float deadline = time::realNow() + limit; !done();) {
    if (time::realNow() > deadline) {
      const Ref<Object> selected = ui::selected();
      throw Error("no way {} by {}; selected: {}", aim, device_, selected ? selected->path() : "nothing");
    }
    // Nothing is pressed while a transition covers the scene, but frames still run so that it can
    // finish.
    if (!covered()) move();
    driver_.step();
  }
}

void SensiblePlayer::playUntil(const std::function<bool()>& done) {
  persist("on", longestScene, done, [this] { moveOn(); });
}

// seconds has to stay below longestScene, or persist throws before the end is reached.
void SensiblePlayer::playFor(float seconds) {
  playUntil([end = time::realNow() + seconds] { return time::realNow() >= end; });
}

void SensiblePlayer::playOn() {
  // When the screen is already covered, a scene change is under way, and waiting for another could
  // play right through the coming scene.
  if (!covered()) playUntil([from = scenes::active()] { return scenes::active() != from; });
  playUntil([] { return !covered(); });
}

void SensiblePlayer::goToTitle() {
  persist(
      "to the title", longestWayOut, [] { return at(Utils::titleScene); }, [this] { moveOut(false); });
}

void SensiblePlayer::giveUp() {
  const auto home = [] { return at(Utils::titleScene) || at(Utils::hubScene); };
  persist("out", longestWayOut, home, [this] { moveOut(true); });
}

void SensiblePlayer::replay(const std::string& minigame) {
  persist(
      "to " + minigame, longestWayOut, [&] { return at(minigame); },
      [&] { findObject("MiniGameMenu") ? void(choose("Boxes/" + minigame)) : useTitle("MinigamesButton"); });
}

void SensiblePlayer::moveOn() {
  const std::string scene = scenes::active();
  // A date is tried before closeWindow, which would otherwise act on an open window first. A date
  // that cannot be pressed falls through to the steps below.
  if (scene == Utils::hubScene && choose(fmt::format("Date{}", 1 + dice_.below(Utils::DatesPerDad)))) return;
  if (closeWindow()) return;
  if (SaveMenuController::anyOpen()) return void(choose("Resume"));
  if (scene == Utils::titleScene) return useTitle("Play");
  if (scene == "BuildADad") return useCreator();
  if (SideQuestManager::chatIsOpen()) return useChat();
  scene == Utils::hubScene ? useHub() : read();
}

void SensiblePlayer::moveOut(bool toHub) {
  if (findFirst<CabinetMenu>()) return leaveCabinet();
  if (!findFirst<SaveMenuController>()) return moveOn();
  // The prompts come before closeWindow, which would cancel them or prefer their Secondary Button,
  // and the way out would start over.
  for (const char* prompt : {"TitlePrompt", "RizodazPrompt"}) {
    const Ref<Object> window = findObject(prompt);
    if (window && choose(window->descendant("Primary Button"))) return;
  }
  if (closeWindow()) return;
  if (SaveMenuController::anyOpen()) {
    if (!toHub || !choose("ToRizodaz")) choose("ToTitle");
  } else if (!pause("MenuButton")) {
    // Reached only with mouse or finger when the button cannot be pressed, since pause returns
    // true for key and pad.
    moveOn();
  }
}

void SensiblePlayer::leaveCabinet() {
  if (closeWindow()) return;
  for (const char* name : {"Exit", "Leave", "Done"}) {
    // Several objects may share a name, so all are searched for one that is usable. The loop ends
    // with the first press, because choose runs frames and the list may no longer hold.
    for (Object* object : allObjects()) {
      if (object->name == name && usable(object)) return void(choose(object));
    }
  }
  pause("PauseButton");
}

bool SensiblePlayer::pause(const std::string& button) {
  if (points()) return choose(button);
  device_ == "key" ? driver_.key("Escape") : driver_.pad("start");
  driver_.wait(glance);
  return true;
}

// True means that a window was open, not that it has closed: the caller then does nothing more
// this round and looks again.
bool SensiblePlayer::closeWindow() {
  std::vector<ModalMenu*> windows = ModalMenu::awake();
  std::erase_if(windows, [](const ModalMenu* window) { return !window->isOpen(); });
  if (windows.empty()) return false;
  if (!points()) {
    cancel();
    return true;
  }
  for (const ModalMenu* window : windows) {
    for (const char* button : {"Secondary Button", "Primary Button"}) {
      if (choose(window->object().descendant(button))) return true;
    }
  }
  return true;
}

void SensiblePlayer::useTitle(const std::string& entry) {
  if (findObject("Entries")) return void(choose(entry));
  press();
  driver_.wait(glance);
}

void SensiblePlayer::useHub() {
  if (const Ref<Object> profile = findObject("Profile")) return void(choose(profile->descendant("Message")));
  if (dice_.oneIn(3)) {
    const auto heads = findAll<ChatHead>();
    if (!heads.empty() && choose(&dice_.pick(heads)->chatHeadButton->object())) return;
  }
  choose(fmt::format("Thumbs/{}", dice_.pick(Utils::DAD_NAMES)));
}

// Answers for a while, and then closes it.
void SensiblePlayer::useChat() {
  constexpr int patience = 60;  // presses, on average
  if (dice_.oneIn(patience)) return points() ? pressAt(screen::size() * Vec2(0.02f, 0.5f)) : cancel();
  std::vector<Button*> answers = findAll<Button>();
  std::erase_if(answers, [](const Button* button) { return !button->isReachable(); });
  // Key and pad press whatever is selected. Mouse and finger need a reachable answer, and press
  // the screen itself when there is none.
  points() && !answers.empty() ? void(choose(&dice_.pick(answers)->object())) : press();
  driver_.wait(glance);
}

void SensiblePlayer::useCreator() {
  if (choose("Next")) return;
  choose("Suggest");
  choose("Confirm");
}

void SensiblePlayer::read() {
  if (!MenuBox::offersChoice()) return press();
  choose(&dice_.pick(MenuBox::active()->buttons())->object());
}

bool SensiblePlayer::choose(const std::string& path) { return choose(findObject(path)); }

// False when it is not there to be pressed.
bool SensiblePlayer::choose(Object* object) {
  // The game runs on while the selection moves, so the control is held by a Ref and tested again
  // after each move.
  const Ref<Object> control = object;
  if (!usable(control)) return false;
  if (points()) {
    const Vec2 spot = middle(*control);
    if (!Rect::between({}, screen::size()).contains(spot)) return false;
    pressAt(spot);
  } else {
    for (int moves = 0; ui::selected() != control; ++moves) {
      if (moves == mostSelectionMoves) return false;
      moveSelection(*control);
      if (!usable(control)) return false;
    }
    press();
  }
  driver_.wait(glance);
  return true;
}

// Mostly the right way, so that it also finds a way round.
void SensiblePlayer::moveSelection(Object& towards) {
  constexpr const char* keys[] = {"Down", "Up", "Left", "Right"};
  constexpr const char* buttons[] = {"dpdown", "dpup", "dpleft", "dpright"};
  const Ref<Object> selected = ui::selected();
  int way = dice_.below(4);
  if (selected && UiRect::of(*selected) && !dice_.oneIn(3)) {
    const Vec2 gap = middle(towards) - middle(*selected);
    // Ways 0 to 3 follow the order of both tables, and y grows upwards. A gap of (30, -200) gives
    // 0 for Down, and (200, 30) gives 2 + 1 for Right.
    way = std::abs(gap.y) > std::abs(gap.x) ? gap.y > 0 : 2 + (gap.x > 0);
  }
  device_ == "key" ? driver_.key(keys[way]) : driver_.pad(buttons[way]);
  driver_.step(3);
}

void SensiblePlayer::pressAt(Vec2 spot) { device_ == "mouse" ? driver_.click(spot) : driver_.tap(spot); }

void SensiblePlayer::press() {
  if (points()) return pressAt(screen::size() * Vec2(0.5f, 0.4f));
  device_ == "key" ? driver_.key("Return") : driver_.pad("a");
}

// Only for key and pad: any other device would press the pad's button, so callers ask points()
// first.
void SensiblePlayer::cancel() {
  device_ == "key" ? driver_.key("Escape") : driver_.pad("b");
  driver_.wait(glance);
}

}  // namespace mt
