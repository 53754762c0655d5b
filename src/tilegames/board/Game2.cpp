/*
 * Drives the board game from menu to game over, across reloads of its own scene. StartGame
 * announces the first level, and InitGame builds the board after a delay. Reaching the goal or
 * restarting goes through leaveLevel, which clears the board and loads the scene; sceneLoaded then
 * raises the level and announces it. doingSetup is true whenever no board is being played, which
 * keeps onUpdate from taking a missing character for a lost game.
 */
#include "tilegames/board/Game2.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tilegames/board/BoardManager.h"
#include "tilegames/drosk/Hud.h"
#include "tilegames/drosk/patterns/PatternLoader.h"

namespace mt {
namespace {

constexpr std::string_view ownScene = "Game2";
constexpr float setupDelay = 1;  // seconds
constexpr float goalDelay = 0.5f;
constexpr float restartDelay = 0.125f;

// Inactive objects are included because panels such as GameOver are looked up in order to be
// switched on. A missing name throws here, before anyone can use a null reference.
Object& named(std::string_view name) {
  const Ref<Object> found = findObject(name, Search::IncludeInactive);
  if (!found) throw Error("the scene has no \"{}\"", name);
  return *found;
}

}  // namespace

REGISTER_COMPONENT(Game2);
REGISTER_COMPONENT(PauseButton);
REGISTER_COMPONENT(RestartButton);

void Game2::describe(Type<Game2>& type) {
  type.inherit<TileGame>()
      .field("level", &Game2::level)
      .method("StartGame", &Game2::StartGame)
      .method("ReachedGoal", &Game2::ReachedGoal)
      .method("RestartGame", &Game2::RestartGame);
}

void Game2::onStart() {
  initialCameraPosition = transform().position();
  keep(scenes::loaded.subscribe(this, &Game2::sceneLoaded));
  named("MenuPanel").setActive(true);
  named("Showpiece").setActive(true);
  named("LevelPanel").setActive(false);
}

void Game2::StartGame() {
  // A second call does nothing, so the level is not announced and built twice.
  if (std::exchange(gameStarted, true)) return;
  named("MenuPanel").setActive(false);
  named("Showpiece").setActive(false);
  playButtonSound();
  announceLevel();
}

void Game2::sceneLoaded(const std::string& scene) {
  // Loads before the start of play, and loads of other scenes, must not raise the level.
  if (!gameStarted || scene != ownScene) return;
  ++level;
  transform().setPosition(initialCameraPosition);
  announceLevel();
}

void Game2::announceLevel() {
  named("LevelPanel").setActive(true);
  named("Text_LevelNumber").get<Text>()->text = fmt::format("Level {}", level);
  after(setupDelay, [this] { InitGame(); });
}

// Runs in one call, so onUpdate cannot see doingSetup false before boardScript is set. The
// patterns are loaded before SetupScene, which chooses from them.
void Game2::InitGame() {
  doingSetup = false;
  boardScript = named("BoardManager").get<BoardManager>();
  uiCanvas = named("UI");
  goldText = named("Text_Gold/Value").get<Text>();
  showGold();
  named("Text_Score/Value").get<Text>()->text = std::to_string(level);

  PatternLoader::instance()->LoadPatterns();
  boardScript->SetupScene(level);
  boardScript->activeCharacter->activate = true;
  named("Hud").setActive(true);
  named("Lives").get<LivesDisplay>()->follow(*boardScript->activeCharacter);
  named("LevelPanel").setActive(false);
}

void Game2::onUpdate() {
  // doingSetup is tested first because boardScript is null between boards. Setting it again below
  // makes the game over panel appear once.
  if (doingSetup || boardScript->activeCharacter) return;
  doingSetup = true;
  named("Text_Result").get<Text>()->text = fmt::format("Level {}, with {} gold", level, gold);
  named("GameOver").setActive(true);
}

void Game2::ReachedGoal() { leaveLevel(goalDelay); }

void Game2::RestartGame() {
  // Between boards there is nothing to clear, so a repeated press is ignored.
  if (!boardScript) return;
  // sceneLoaded adds one after the reload, so 0 here becomes level 1.
  level = gold = 0;
  time::setScale(1);
  playButtonSound();
  named("GameOver").setActive(false);
  leaveLevel(restartDelay);
}

void Game2::leaveLevel(float delay) {
  // Must come before ClearBoard, which drops the character; onUpdate would otherwise report a game
  // over.
  doingSetup = true;
  named("Text_LevelNumber").get<Text>()->text.clear();
  named("LevelPanel").setActive(true);
  boardScript->ClearBoard();
  boardScript = nullptr;
  after(delay, [] { scenes::load(ownScene); });
}

void PauseButton::onCreate() {
  // The instance is looked up at each click, not kept from creation.
  object().get<Button>()->onClick.add(*this, [] { Game2::instance()->Pause(); });
}

void RestartButton::onCreate() {
  object().get<Button>()->onClick.add(*this, [] { Game2::instance()->RestartGame(); });
}

}  // namespace mt
