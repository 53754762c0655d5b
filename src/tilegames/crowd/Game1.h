#pragma once

#include <string>
#include <vector>

#include "tilegames/crowd/EndlessRoad.h"
#include "tilegames/drosk/TileGame.h"

namespace mt {

class Camera;
class Enemy;
class LivesDisplay;
class MatchText;
class MiniScoreScreen;
class StoryFlowchart;

// 1 or 2 for a run that was lost, 3 or 4 for one that lasted.
int crowdRank(bool survived, int score);

// The crowd game: two minutes ahead of a wall of people, scoring the lives in hand ten times a second.
// It sits on the camera.
class Game1 : public TileGame {
 public:
  static void describe(Type<Game1>& type);

  void SetExitToMenu() { _exitToMenu = true; }
  void BeginIntro();
  void RestartGame();

  float curRampSpeed() const;  // the pace: a tenth at both ends of the game, and 1 between
  float cameraTargetSpeed() const { return baseCameraSpeed * curRampSpeed(); }
  float timeLeft() const { return GameTimeLimit - timeSinceGameStart; }

  Ref<DROSKPlayerController> activeCharacter;
  EndlessRoad road;
  Ref<Transform> Crowd;  // the wall, with everything that travels with it
  Ref<Object> Heart;
  std::vector<Ref<Enemy>> Enemies;
  int Score = 0;  // decides the rank
  int score = 0;  // tiles advanced
  bool gameStarted = false;
  bool gameOver = false;

 private:
  void onStart() override;
  void onUpdate() override;
  void onFixedUpdate() override;
  void onLateUpdate() override;

  void createCharacter();
  Sequence Run();
  void showClock();
  void bobArrows();
  void StartGame();
  void GameOver();
  void showRank();
  void addScore();
  void offerHeart();
  void push();
  void UseGoToMouseControls();
  void stirCrowd();
  void advanceWall(float runnerZ);
  void shiftOrigin(float z);
  void showHud(bool shown);

  PlayerSetup player;
  Ref<Transform> patternParentContainer, cameraTarget, Center, FrontSpawn, Pusher, MouseMesh, Arrows;
  float PusherPosOffset = 0;
  float HeartSpawnTime = 5;   // seconds, at full pace
  float GameTimeLimit = 120;  // seconds from the start of the intro
  float EnemySpeed = 10;
  float rampTime = 30;  // seconds
  float rampDownTime = 10;
  float baseCameraSpeed = 4;  // units a second; the wall goes three times as fast

  Ref<StoryFlowchart> FlowChart;
  std::string IntroFlowchartBlock, IntroFlowchartBlockStreamer;
  std::string ExitFlowchartBlockWin, ExitFlowchartBlockLose, ExitMenuBlockWin, ExitMenuBlockLose;
  Ref<MiniScoreScreen> ScoreScreen;
  Ref<MatchText> BannerText, ScoreText, TimeText;
  Ref<Text> scoreText;
  Ref<LivesDisplay> livesDisplay;
  Ref<Object> gameOverPanel;
  Ref<AudioSource> startAnnounceSFX;

  Ref<Camera> parentCam;
  bool _exitToMenu = false;
  bool introBegun = false;
  bool survived_ = false;
  bool exited = false;
  float timeSinceGameStart = 0, TimeSinceGameOver = 0, scoreTime = 0, lastHeartSpawn = 0;  // seconds
  float rampSpeed = 0, rampDownSpeed = 0;                                                  // 0 to 1
  float characterInitialPosition = 0;
};

}  // namespace mt
