/*
 * Puts the game through long random play drawn from one seed. attempt runs a piece of play and
 * turns an exception into a report with a picture and the trail that note has kept. fidget,
 * playMinigame and playWell hand the game to a masher, a sensible player or a bot, and mishaps
 * interrupt some of it. checkSurroundings and checkSaves throw when play has left, for example,
 * changed gravity or an unreadable save.
 */
#include "soak/Soak.h"

#include <array>
#include <cstdlib>
#include <map>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Cursor.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "shell/TransitionManager.h"
#include "shell/settings/PreferenceWidgets.h"
#include "soak/Masher.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"
#include "state/menus/SaveMenuController.h"
#include "state/records/GameState.h"
#include "state/records/GlobalSave.h"
#include "state/records/Ririrod.h"
#include "state/saving/StandaloneSaveHelper.h"
#include "support/bots/ArcadeBot.h"
#include "support/bots/StoryMinigames.h"

namespace mt {
namespace {

using Saves = StandaloneSaveHelper;

const std::vector<std::string> devices{"mouse", "finger", "key", "pad"};
constexpr std::array sizes{"1280x720", "640x360", "1024x768", "1560x720", "1680x720", "800x800", "540x960"};
constexpr std::size_t trailLength = 12;

bool sceneIsIn(const char* folder) {
  const ResourceFile* file = resources::locate("scenes/**", scenes::active());
  return file && contains(file->label, folder);
}

std::map<std::string, std::string> saveFiles() {
  std::map<std::string, std::string> bytes;
  for (const std::string& name : files::list(Utils::SAVE_ROOT_PATH()))
    bytes[name] = files::read(Saves::SavePathForName(name));
  return bytes;
}

void playWithSkill(MinigameBot& bot) {
  if (scenes::active() == "Game2") {
    // These loops have no end of their own: an exception leaves them, either from the afterFrame
    // hook that playWell sets or from the bot.
    for (startBoards(bot);;) clearBoard(bot);
  } else if (scenes::active() == "Game3") {
    for (startDungeon(bot);;) clearFloor(bot);
  }
  storyMinigames.at(scenes::active())(bot);
}

void require(bool holds, const char* fault) {
  if (!holds) throw Error("{}", fault);
}

}  // namespace

// dice chooses the device that game is built with, so it must be declared before game in the
// class: members are initialised in that order.
Soak::Soak(std::uint64_t seed)
    : dice(seed),
      game(dice.pick(everyDevice), {.seed = seed, .verbose = std::getenv("SOAK_VERBOSE") != nullptr}) {}

std::string Soak::attempt(const std::function<void()>& play) {
  try {
    play();
    // The restart is part of the attempt, so saves that cannot be loaded afterwards count as a
    // failure too.
    restart();
    return "";
  } catch (const std::exception& error) {
    const std::string fault = error.what();
    const std::string picture = fmt::format("soak-{}.png", game.options().seed);
    if (!game.finished()) game.shot(picture);
    // The screen is described only when the fault does not already list the visible texts.
    return fmt::format("{}{}\n  picture: {}\n  led up to by:\n    {}", fault,
                       contains(fault, "visible texts") ? "" : game.describeScreen(), picture,
                       join({trail_.begin(), trail_.end()}, "\n    "));
  }
}

bool Soak::inMinigame() { return sceneIsIn("/minigames/"); }
// realNow counts from the latest start, so earlier sessions are added: 40 s before a restart and 5
// s after it give 45.
float Soak::played() const { return playedBefore_ + time::realNow(); }

void Soak::note(const std::string& what) {
  trail_.push_back(fmt::format("{:.1f} s, {}: {}", played(), scenes::active(), what));
  log::info("soak: {}", trail_.back());
  if (trail_.size() > trailLength) trail_.pop_front();
}

SensiblePlayer Soak::player() {
  checkSurroundings();
  const std::string device = dice.pick(devices);
  note("sensible play by " + device);
  // The player keeps references to game and dice, so it must not outlive this Soak.
  return {game, dice, device};
}

void Soak::skipOpening() {
  const auto controller = MainGameController::Instance();
  currentRun::start("Pat", "Lumley", Ririrod::DefaultDad());
  game.run(fmt::format("scene {}", Utils::hubScene));
}

void Soak::fidget() {
  // Of the eight kinds, 0 to 2 run a monkey, 3 to 5 mash, 6 plays sensibly and 7 waits. In a
  // developer scene 6 waits as well.
  const int kind = dice.below(8);
  if (kind < 3) {
    const std::string line = fmt::format("monkey {} 3", dice.oneIn(3) ? "all" : dice.pick(devices));
    note(line);
    game.run(line);
  } else if (kind < 6) {
    mash(dice.between(0.2f, 4), true);
  } else if (kind == 6 && !sceneIsIn("/developer/")) {
    player().playFor(dice.between(0, 4));
  } else {
    game.wait(dice.between(0, 2));
  }
  if (dice.oneIn(3)) mishap();
  if (app::quitting()) restart();
  checkSurroundings();
}

void Soak::playMinigame() {
  if (dice.oneIn(12)) return fidget();
  player().playFor(dice.between(0.5f, 2));
  dice.oneIn(6) ? game.wait(dice.between(1, 8)) : mash(dice.between(2, 8), false);
  if (app::quitting()) restart();
}

void Soak::playWell(float seconds) {
  // Derived from nothing, so a handler for Error or std::exception cannot swallow it on its way
  // out of the bot.
  struct TimeIsUp {};
  game.until([] { return !TransitionManager::Instance()->hidesScene(); });
  note(fmt::format("good play for {:.1f} s", seconds));
  game.afterFrame = [end = time::realNow() + seconds] {
    if (time::realNow() > end) throw TimeIsUp();
  };
  std::string fault;
  try {
    playWithSkill(game);
  } catch (const TimeIsUp&) {
  } catch (const Error& error) {
    fault = error.what();
  }
  // The hook has to go before another frame runs, or it would throw TimeIsUp outside the try
  // block. The fault is therefore kept and judged afterwards.
  game.afterFrame = nullptr;
  if (contains(fault, "unexpected error")) throw Error("{}", fault);
  if (!fault.empty()) note("the bot has lost: " + fault);  // it need not win with every seed
  // Running out of time can cut the bot off with a control held.
  game.input().letGo();
}

void Soak::mash(float seconds, bool pauses) {
  const auto hands = dice.oneIn(4) ? devices : std::vector{dice.pick(devices)};
  note(fmt::format("mashing {} for {:.1f} s", join(hands, ", "), seconds));
  // One Masher serves both halves, so after a mishap it still knows what it was holding and can
  // release it.
  Masher masher(game, dice, hands, pauses);
  masher.play(seconds / 2);
  if (dice.oneIn(3)) mishap();  // with controls held
  masher.play(seconds / 2);
  game.input().letGo();
  game.step();
}

void Soak::mishap() {
  const auto interrupt = [this](const char* away, const char* back) {
    note(away);
    game.run(fmt::format("app {}\nwait {:.2f}\napp {}", away, dice.between(0, 1), back));
  };
  switch (dice.below(6)) {
    case 0:
      return interrupt("pause", "resume");
    case 1:
      return interrupt("blur", "focus");
    case 2:
      return resize();
    case 3:
      note("unplugging");
      return game.input().plugged() ? game.unplug() : game.plug();
    case 4:
      note("slow frames");
      for (int frames = 1 + dice.below(10); frames > 0; --frames) game.stall(dice.between(0, 0.5f));
      return;
    default:
      note("drawing");
      return screen::drawAndWait();
  }
}

void Soak::resize() {
  const std::string size = dice.pick(sizes);
  // A cutout is sent with each resize, so a plain one clears what an earlier resize set.
  const char* cutout = dice.oneIn(4) ? "40 10 40 0" : "0 0 0 0";
  note(fmt::format("resize {}, cutout {}", size, cutout));
  game.run(fmt::format("resize {}\ncutout {}", size, cutout));
}

void Soak::restart() {
  const bool powerCut = dice.oneIn(3);
  note(powerCut ? "power cut" : "restart");
  // Read before the restart, because quitting may write saves.
  const auto before = saveFiles();
  playedBefore_ = played();
  game.restart();
  if (powerCut) {  // what the quitting wrote never reached the disk
    // Removing first drops files that appeared during quitting: if there was a.dad and now also
    // b.dad, b.dad goes and a.dad gets its old bytes back.
    for (const auto& [name, bytes] : saveFiles()) files::remove(Saves::SavePathForName(name));
    for (const auto& [name, bytes] : before) files::replace(Saves::SavePathForName(name), bytes);
  }
  checkSaves();
}

void Soak::checkSaves() {
  for (const std::string& name : files::list(Utils::SAVE_ROOT_PATH())) {
    // A .biz file passes if it loads without throwing. Anything else must be a .dad file that
    // loads, so a file with another ending is a failure.
    if (name.ends_with(".biz")) {
      Saves::GetGlobalSave(name);
      continue;
    }
    const auto run = name.ends_with(".dad") ? Saves::Load(Saves::SavePathForName(name)) : nullptr;
    if (!run) throw Error("{} is no readable save", name);
    if (!scenes::exists(run->currentScene)) throw Error("{} goes on in \"{}\"", name, run->currentScene);
  }
}

// Only minigames and the pause menu may change these.
void Soak::checkSurroundings() {
  if (inMinigame() || sceneIsIn("/developer/") || SaveMenuController::anyOpen()) return;
  require(physics::gravity() == physics::defaultGravity, "gravity was left changed");
  require(time::scale() == 1, "the time scale was left changed");
  require(audio::fade() == 1 && !audio::paused(), "the sound was left faded or paused");
  require(std::abs(audio::volume() - preferences::getFloat(PlayerPrefSlider::volumeKey, 1)) < 0.001f,
          "the volume is not the one that was chosen");
  require(cursor::lock() == cursor::Lock::None && !cursor::image(), "the cursor was left changed");
  // A hidden cursor is a fault only when the mouse was the last device used.
  require(cursor::visible() || input::lastActiveController() != ControllerType::Mouse,
          "the mouse has no cursor");
}

}  // namespace mt
