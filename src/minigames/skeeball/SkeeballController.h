#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class AudioSource;
class MatchText;
class MiniScoreScreen;
class SkeeballEater;
class SkeeballLights;
class SkeeballScoreZoneMaster;
class SkeeballSFX;
class StoryFlowchart;
class Text;
class screenShake;
struct Template;

// 1 (routed) to 4 (a great game, whoever won). From 3 up the player has won.
int skeeballRank(int score, int rivalScore);

// A minute of skeeball against Vorov: both lanes' balls and throws, the tickets, the clock and the result.
class SkeeballController : public Component {
 public:
  static void describe(Type<SkeeballController>& type);

  void SetExitToMenu() { _exitToMenu = true; }
  // Runs the block "CONTINUE QUESTION" after that many seconds.
  Sequence WaitAndVorovSequence(float vorovTime);
  void make8BallsVorov() { start(Make8BallsVorovSequence()); }
  Sequence giveTickets(int howMany);

  Ref<StoryFlowchart> flowChart;
  Ref<MiniScoreScreen> ScoreScreen;
  Ref<SkeeballLights> skeeballLights;
  Ref<SkeeballSFX> skeeballSFX;
  Ref<screenShake> ScreenShake;
  Ref<Object> bannerSkeeThatBall;
  Ref<AudioSource> skeeThatBall;
  Ref<MatchText> gameTimerMatchText;
  float gameTimer = 60;  // seconds left
  bool gameTimerStarted = false;
  float physicsSkeeball = -9.81f;  // gravity during the game, and after it
  float physicsDefault = -50;

  Asset<Template> ball;
  Asset<Template> extraBalls;  // the props in the trays
  float throwForce = 0;        // the forward impulse
  float currentForce = 0;      // the ramp's kick for the next throw on either lane

  Ref<SkeeballScoreZoneMaster> skeeballScoreZoneMaster;
  Ref<SkeeballEater> skeeBallEater;
  Ref<Transform> throwSpot;
  Ref<Transform> extraBallSpawnSpot;
  Ref<Object> guideBall;                // shown between cool-downs
  std::vector<Ref<Object>> skeeballUI;  // shown once the player can throw
  int totalBalls = 0;
  bool tooHot = false;       // the last throw is cooling down
  float timeToChill = 0.5f;  // seconds

  Ref<SkeeballScoreZoneMaster> scoreMasterVorov;
  Ref<SkeeballEater> skeeBallEaterVorov;
  Ref<Transform> throwSpotVorov;
  Ref<Transform> extraBallSpawnSpotVorov;
  bool vorovPlaying = false;
  int vorovScore = 0;

  Asset<Template> ticketTemplate;
  Asset<Template> ticketCondomTemplate;  // the rare one
  Ref<Transform> ticketSpawnSpot;
  Ref<Text> ticketCounterText;
  Ref<Object> signFlashObj;
  int ticketCounterNum = 0;

 private:
  void onStart() override;
  void onUpdate() override;

  Sequence startGameSequence();
  void runGameTimer();
  void endGame();

  void launchFrom(const Transform& spot, Ref<SkeeballEater> tray);
  void throwBall();
  void coolDown();
  void throwBallVorov() { launchFrom(*throwSpotVorov, skeeBallEaterVorov); }
  Sequence vorovSequence();

  void makeExtraBall();
  void makeExtraBallVorov();
  void make8Balls();
  Sequence Make8BallsSequence();
  Sequence Make8BallsVorovSequence();

  void dispenseTicket();
  void flashSign();

  bool makingBalls = false;
  bool canThrow = false;
  bool firstTime = false;  // the first supply has rung the bell
  bool _exitToMenu = false;
  float timeToChillStart = 0;
  std::vector<Ref<Object>> vorovBalls_;  // in his ball return
};

}  // namespace mt
