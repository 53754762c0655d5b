#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"
#include "tilegames/race/VudivRunningTrack.h"

namespace mt {

class AudioSource;
class Camera;
class CharacterMover;
class Image;
class MiniScoreScreen;
class Sprite;
class StoryFlowchart;
class Text;
class VudivRunner;
class VudivRunnerAnim;

// One lap of the lake. Everybody steers himself; the player sets the pace, and leaps when Vudiv calls.
// VudivRunningMotion.cpp moves the runners.
class VudivRunning : public Component {
 public:
  static constexpr const char* bestTimeKey = "VudivRunnerBestTime";

  static void describe(Type<VudivRunning>& type);

  void StartGame();
  void SetExitToMenu() { _exitToMenu = true; }
  int ClosestNode(Vec3 position) const;

  Ref<StoryFlowchart> FlowChart;
  std::string ExitBlock;  // back to the menu
  std::string ExitBlockSidequest;
  Ref<MiniScoreScreen> ScoreScreen;

  Ref<VudivRunningTrack> Track;
  Ref<CharacterMover> PlayerController;
  Ref<VudivRunnerAnim> PlayerAnim, VudivAnim;
  Ref<Transform> Avatar;
  Ref<Object> AvatarHair, AvatarSkin;
  Ref<VudivRunner> Vudiv;
  std::vector<Ref<VudivRunner>> Runners;  // the pack

  Ref<Camera> LevelCam;
  Ref<Transform> LevelCamNode;
  Ref<Camera> MetaCamera;  // on the player's face
  Ref<Transform> MetaLookAtTarget;

  Ref<Object> BannerText;
  Ref<Transform> HeartIcon;
  Ref<Text> BPMCounter, TimeCounter;
  std::vector<Ref<Text>> RunnerTags;  // three ahead, Vudiv, the player, three behind
  Ref<Object> staminaBarObj;
  Ref<Image> staminaBar, staminaBarIcon;
  Ref<Transform> staminaBarIconObj;
  Asset<Sprite> staminaBarDefaultIcon, staminaBarPowerIcon;
  Ref<Object> powerOverlay;  // shown during a power-up

  Ref<AudioSource> FootstepAudio, AmbientAudio, BeepAudio, VictoryAudio, DingAudio, ClickAudio, CatchPhrase;
  std::vector<Ref<AudioSource>> PowerUpAudio;

  // Rates are per second.
  float EffortDecay = 0.5f;
  float EffortMin = 0.1f;
  float EffortMax = 1;
  float EffortGain = 1;
  float StaminaDecay = 2;
  float StaminaGain = 1;
  float StaminaGainExp = 1;  // times what is missing
  float Speed = 20;
  float TurnSpeed = 1;
  float BobSpeedIntensity = 4;

  // Units.
  float PivotSize = 20;  // a node counts as reached from this far
  float BobIntensity = 0.25f;
  float MetaBobIntensity = 0.05f;
  float VudivRunAheadDist = 5;
  float VudivRunAheadPadding = 5;

  // Seconds.
  float WarmUpTime = 0.25f;
  float CountDownTime = 2;
  float BannerTime = 3;
  float VudivPowerTime = 4;
  float VudivPowerPeriod = 15;

  float PlayerStamina = 1;
  float PlayerEffort = 0;
  int CurrentNode = 0;  // the last that the player reached
  float _runnerTime = 0;
  bool _poweredUp = false;
  float _powerUpLeapIntensity = 0;  // fades from 1
  bool _gameStarted = false;
  bool _gameFinished = false;

 private:
  static constexpr Vec3 falling{0, -10, 0};  // units a second
  static constexpr float _powerUpSpeed = 2;  // of a leap, in top speeds

  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;
  void onApplicationQuit() override { onDisable(); }  // while the game's controller is still there

  void lineUpPack();
  void SetRunnerPlaceTags();
  void followWithCamera();
  void updateLeap(bool tapped);
  void countDown();
  void showBanner(const std::string& words);
  void run(bool holding, bool tapped);
  void reachNode();
  void updatePowerUp();
  void showPower();
  void showPulse(float bob);
  void endRace();

  const TrackNode& nodeAfter(int node) const { return Nodes[(node + 1) % Nodes.size()]; }
  Vec3 leapAlong(Vec3 direction) const { return direction * _powerUpLeapIntensity * Speed * _powerUpSpeed; }
  // 1 when the runner faces that way, 0.2 when he has his back to it.
  static float alignment(const Transform& runner, Vec3 towards);
  float strideRate(float effort) const;
  void updateEffort(bool holding, float align);
  void movePlayer(Vec3 direction, float align, float bob);
  void UpdateRunners();
  void changePace(VudivRunner& runner) const;
  void UpdateVudiv();
  void paceVudiv();
  void turnVudivsBody();

  std::vector<TrackNode> Nodes;
  bool _exitToMenu = false;
  bool _gameStartup = false;
  bool _gameExiting = false;
  float _headBobTime = 0;  // the stride, 0 to 1
  float _bpmAverage = 0;
  float _levelWarmUpTime = 0;  // since StartGame, then since the finish
  float _timeSincePowerUp = 10;
  float _powerFlashTime = 0;
  float _timeSinceLeap = 0;
  float _timeSinceTagUpdate = 0;
};

}  // namespace mt
