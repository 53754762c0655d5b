/*
 * Walks through the game scene by scene with the controls of one device. playUntil is the core: it
 * waits for a scene to show, lets playScene do what reading alone cannot, and reads on until the
 * scene changes. The hub methods build on it and expect the hub to be the active scene with its
 * windows closed. On the way the Player fills route and grades and uses up breaks, which the tests
 * set and inspect.
 */
#include "journey/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "hub/messenger/ChatHead.h"
#include "hub/messenger/RizOdazChatInkParser.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/stage/StoryCharacter.h"
#include "shell/TransitionManager.h"
#include "state/Utils.h"
#include "story/ending/Gallery.h"
#include "support/bots/MessengerBot.h"
#include "support/bots/StoryMinigames.h"

namespace mt {
namespace {

constexpr float glance = 0.7f;       // seconds for a window to open or close
constexpr float longestScene = 600;  // seconds
constexpr int longestRoute = 40;     // scenes from one goal to the next

bool uncovered() { return !TransitionManager::Instance()->hidesScene(); }

// Who is on stage and where, and what music plays.
std::string staging() {
  // The set puts the parts in order and drops repeats, so two stagings compare equal even if the
  // objects are found in another order after a restart.
  std::set<std::string> parts;
  for (const StoryCharacter* character : findAll<StoryCharacter>()) {
    if (character->position && !contains(character->position->name, "OS"))
      parts.insert(character->name() + " at " + character->position->name);
  }
  for (const AudioSource* source : findAll<AudioSource>()) {
    if (source->isPlaying() && source->clip && source->clip->name.starts_with("Audio/Music"))
      parts.insert(source->clip->name);
  }
  return scenes::active() + ": " + join({parts.begin(), parts.end()}, ", ");
}

}  // namespace

Player::Player(Device device) : MinigameBot(device, DriverOptions{}) { reader.choose = Reader::best; }

void Player::playUntil(const std::string& goal) {
  // Each round handles one scene. Reaching the hub when it is not the goal is an error, since the
  // story does not go on from there by itself, and the limit of 40 scenes ends a walk that goes in
  // circles.
  for (int played = 0;; ++played) {
    // Waits out the transition, so that the name read next belongs to a scene that can be seen and
    // played.
    until(uncovered);
    const std::string scene = scenes::active();
    if (scene == goal) return;
    if (scene == Utils::hubScene || played == longestRoute) throw Error("{} is not on the way", goal);
    try {
      route.push_back(scene);
      // erase returns 1 the first time and 0 after that, so each scene gets one break. It comes
      // before playScene, while there is still something to come back to.
      if (breaks.erase(scene)) takeABreak(scene);
      playScene(scene);
      readUntil([&] { return scenes::active() != scene; }, longestScene);
    } catch (const Error& error) {
      // Adds the scene and the texts on the screen, because a failure far into a long walk says
      // little without them.
      throw Error("in {}: {}\n  {}", scene, error.what(), join(visibleTexts(), "\n  "));
    }
  }
}

void Player::playToTheHub() {
  playUntil(Utils::hubScene);
  wait(glance);
}

// Whatever takes more than reading.
void Player::playScene(const std::string& scene) {
  // The table of minigames is asked first and the test for Date comes last. A minigame does not
  // touch lastDate_, so a score that follows one still goes to the date around it.
  if (const auto minigame = storyMinigames.find(scene); minigame != storyMinigames.end()) {
    minigame->second(*this);
    if (ranked()) readRank();
  } else if (scene == Utils::titleScene) {
    openTitle();
    choose("Start/Play");
  } else if (scene == "BuildADad") {
    buildADad();
  } else if (scene == "ScoreScreen") {
    readScore();
  } else if (scene == "Credits") {
    watchCredits();
  } else if (scene == "Pinup") {
    admirePicture();
  } else if (contains(scene, "Date")) {
    lastDate_ = scene;
  }
}

void Player::takeABreak(const std::string& scene) {
  constexpr float settling = 1.5f;  // seconds
  // Other scenes are read up to a choice, where the story stands still. Otherwise the staging
  // could change between the two looks at it.
  if (!storyMinigames.contains(scene)) readUntil(MenuBox::offersChoice, longestScene);
  wait(settling);
  const std::string before = staging();
  comeBackLater();
  wait(settling);
  if (staging() != before) throw Error("he left {}, and came back to {}", before, staging());
}

// Restarts the game and goes on from the title. It returns once another scene is active and
// uncovered, so callers can check at once where the game resumed. The title is played directly and
// does not enter the route.
void Player::comeBackLater() {
  restart();
  until("scene MainMenu");
  playScene(Utils::titleScene);
  until([] { return scenes::active() != Utils::titleScene && uncovered(); });
}

void Player::buildADad() {
  wait(glance);
  choose("Next");
  choose("Suggest");
  choose("Confirm");
}

void Player::readScore() {
  until("text \"TO CONTINUE\"");
  // Filed under the last date scene played, so a replay overwrites the earlier grade. The letter
  // is read before the press, which leaves the screen.
  grades[lastDate_] = findObject("Letter")->get<Text>()->text;
  press();
}

// A held press hurries them, and a fresh one closes the gift.
void Player::watchCredits() {
  constexpr float patience = 12;  // seconds
  // Each round is one fresh press, held for up to 12 seconds or until the transition covers the
  // scene. Ten rounds, at most about 120 seconds of holding, are allowed before it gives up.
  for (int presses = 0; scenes::active() == "Credits"; ++presses) {
    if (presses == 10) throw Error("the credits do not end");
    hold(true);
    for (const float end = time::now() + patience; time::now() < end && uncovered();) step();
    hold(false);
    if (!uncovered()) return;
  }
}

void Player::admirePicture() {
  until("text \"TO CONTINUE\"");
  press();
  // The press either starts the transition, and the work is done, or brings up the bonus window.
  // Its second button shows one more picture, which the same method then handles.
  until([&] { return !uncovered() || holds("text \"All seven returned!\""); });
  if (!uncovered()) return;
  wait(glance);
  choose("Bonus/MenuRoot/BTN wrapper/Secondary Button");
  admirePicture();
}

void Player::choose(const std::string& path) {
  const Ref<Object> button = findObject(path);
  if (!button) throw Error("there is no {} in {}", path, scenes::active());
  // Keys and pads need no scrolling; for mouse and touch the control must lie inside its window
  // before it can be pressed.
  if (points()) scrollTo(*button->get<UiRect>());
  choose(*button);
  wait(glance);
}

void Player::scrollTo(const UiRect& control) {
  constexpr int mostDrags = 20;
  const Rect window = ui::windowOf(control);
  for (int drags = 0; drags < mostDrags && !window.contains(control.screenBounds().center()); ++drags) {
    const Vec2 from = window.center();
    // Drags a quarter of the window's height, with the sign that pulls the control towards the
    // centre. With a height of 400, a centre at 300 and a control at 50, the drag goes from 300 to
    // 400.
    const Vec2 to = from + Vec2(0, std::copysign(window.height / 4, from.y - control.screenBounds().y));
    device == Device::Touch ? dragFinger(from, to) : dragMouse(from, to);
    wait(glance);
  }
}

void Player::cancel(const std::string& button) {
  // The button's path matters to mouse and touch alone; the other devices have a key of their own
  // for going back.
  if (points()) return choose(button);
  device == Device::Keys ? key("Escape") : pad("b");
  wait(glance);
}

void Player::openProfile(const std::string& dad) {
  choose("Thumbs/" + dad);
  wait(glance);
}

// Opens the profile, counts the objects with either name and closes it again, so the hub is left
// as it was found.
int Player::heartsOf(const std::string& dad) {
  openProfile(dad);
  const auto lit = [](const Object* object) { return object->name == "Heart" || object->name == "Sparks"; };
  const int hearts = int(std::ranges::count_if(allObjects(), lit));
  cancel("Back");
  return hearts;
}

// Returns as soon as the date's scene is active, before any of it is played, so a caller can still
// leave half way.
void Player::startDate(const std::string& dad, int number) {
  openProfile(dad);
  choose("Message");
  choose(fmt::format("Date{}", number));
  until(fmt::format("scene {}Date{}", dad, number), 10);
}

void Player::date(const std::string& dad, int number) {
  startDate(dad, number);
  playToTheHub();
}

void Player::startSideQuest(const std::string& chat) {
  wait(untilAllHaveArrived);
  ChatHead& head = headOf(chat);
  // Copied now, because the scene is compared after the hub, and the chat head with it, may be
  // gone.
  const std::string scene = head.questData.sceneToLoad;
  openChat(*this, head);
  readToTheEnd(*this, head);
  choose(head.rizodazChatWindow->actionButton->object());
  until("scene " + scene, 10);
}

std::vector<std::string> Player::questsOnOffer() const {
  std::vector<std::string> chats;
  for (const ChatHead* head : findAll<ChatHead>()) {
    const SideQuest& quest = head->questData;
    if (quest.leadsToScene() && !quest.questCompleted) chats.push_back(quest.inkJSONAsset);
  }
  return chats;
}

void Player::doSideQuests() {
  // The list is taken once, before the first quest. It holds names and not chat heads, since each
  // quest leaves the hub and startSideQuest has to find its head afresh.
  for (const std::string& chat : questsOnOffer()) {
    startSideQuest(chat);
    playToTheHub();
  }
}

void Player::leaveBy(const std::string& entry, const std::string& prompt, const std::string& scene) {
  // Opens the menu in the device's own way: a button on the screen, Escape or start.
  points() ? choose("MenuButton") : device == Device::Keys ? key("Escape") : pad("start");
  wait(glance);
  choose(entry);
  choose(prompt + "/MenuRoot/BTN wrapper/Primary Button");
  until("scene " + scene, 10);
}

void Player::leaveForTheHub() {
  leaveBy("ToRizodaz", "RizodazPrompt", Utils::hubScene);
  wait(glance);
}

std::vector<std::string> Player::picturesInTheGallery() {
  choose("GalleryButton");
  std::vector<std::string> pictures;
  for (const GalleryThumb* thumb : findAll<GalleryThumb>()) {
    choose(thumb->name());
    // Keeps the last piece of the sprite's path, so a/b/Voz gives Voz.
    pictures.push_back(split(get("Image@Viewer/MenuRoot/Picture.sprite").asText(), "/").back());
    cancel("Viewer/MenuRoot/Picture");
  }
  cancel("Gallery/MenuRoot/Secondary Button");
  return pictures;
}

}  // namespace mt
