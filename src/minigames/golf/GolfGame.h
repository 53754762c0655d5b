#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "minigames/golf/GolfRules.h"

namespace mt {

class AudioSource;
class LineRenderer;
class MatchText;
class MiniScoreScreen;
class ParticleSystem;
class Rigidbody;
class StoryFlowchart;
class Text;

// Mini golf with one putt a hole: the club swings by itself, and a press sends the ball along its aim.
// GolfGame.cpp has the course and its exits, GolfHolePlay.cpp the play of one hole.
class GolfGame : public Component {
 public:
  static void describe(Type<GolfGame>& type);

  void Setup(int level, bool pause, float extraWarmupTime) { Setup(level, pause, extraWarmupTime, false); }
  void Setup() { Setup(Level, false, 0); }  // goes on after the story has held the game
  void SetupFromMenu();
  void EndGolf();
  void BallEnter();
  void BallPit();

  int holeInOnes() const { return _holeInOnes; }
  bool aiming() const { return _aiming; }

  Ref<StoryFlowchart> FlowChart;
  Ref<Object> Ball, Club;
  Ref<Transform> GolfCamera;
  Ref<LineRenderer> Lines;
  Ref<ParticleSystem> Bonk, WinFX, BadFX;
  Ref<Transform> BoneMill, BoneMill2;
  Ref<AudioSource> _begin, _wooshClip, _puttSmack, _ballSmack, _sparkleMagic, _poof;
  Ref<AudioSource> _tickTock1, _tickTock2, _skulllaugh, _pit;
  std::vector<Ref<AudioSource>> _winAnnounce, _loseAnnounce;
  Ref<MatchText> BannerText, HoleNumText;
  Ref<Text> HoleNameText;  // takes the name on the hole's sign
  Ref<MiniScoreScreen> ScoreScreen;
  std::vector<TransitionSelect> Transitions;
  std::string ExitMenuScene = "MainMenu";
  std::string ExitMenuBlock;

  int LastPoints = 0;  // the score when the hole before ended
  int Level = 0;
  float Angles = 60;  // degrees to either side
  float MaxForce = 100;
  float BallMass = 0.1f;
  float PuttRotSpeed = 1;         // arcs a second
  float PuttMinSlowSpeed = 0.1f;  // units a second
  float CameraFollowDist = 5;
  float CameraFollowSpeed = 10;
  float CameraFollowDampenInTime = 0.2f;  // seconds, like the rest
  float WarmUpTime = 1;
  float OutroTime = 1;
  float PuttTime = 5;
  float RollTime = 5;

 private:
  static constexpr int windyHole = 16;
  static constexpr int skullHole = 17;

  void onStart() override;
  void onUpdate() override;

  // `thisFrame`: the hole is played from the frame of the set-up on, as it is when the scene starts.
  void Setup(int level, bool pause, float extraWarmupTime, bool thisFrame);
  void MoveSkullScenery();
  void EndHole();
  void TakeStoryExit();
  void ResetHole(float extraWarmupTime);

  Sequence PlayHole(bool thisFrame);
  Sequence NextFrameOfPlay();
  bool WarmUp();
  void Play();
  float currentPower() const;
  bool Aim();
  void SwingClub(float arcs);
  void DrawAimLine();
  void Putt(Vec3 direction);
  bool Roll();
  void StopBall();
  void FollowBall();
  void PullIntoCup();
  void SoundWallHits();
  bool RunOutro();
  void ShowHoleNumber();
  void AnnounceResult(const std::vector<Ref<AudioSource>>& voices);
  void ShowBanner(const std::string& text, float age);

  Object& hole() const { return *_holes.at(Level); }
  Vec3 ballPosition() const;

  std::vector<Ref<Object>> _holes;
  Ref<Rigidbody> _ballRigidBody;
  Ref<Transform> _clubPower;
  Vec3 _ballStart, _camStartPos;
  Quat _camStartRot;
  int _holeInOnes = 0;
  bool _paused = false;
  bool _exitToMenu = false;

  Task _hole;
  bool _aiming = false;
  bool _ballEnter = false;
  bool _outro = false;  // the hole's result is decided
  float _levelWarmUpTime = 0;
  float _levelTime = 0;
  float _puttTime = 0;
  float _rollTimeOff = 0;  // lost by putting late
  float _outroTime = 0;
  float _angleInterp = 0.5f;  // 0 at the left end of the arc, 1 at the right
  float _angleFlip = 1;
  float _timerTick = 0;
  bool _timerTickFlip = true;
  Vec3 lastDir, _lastVel;
};

}  // namespace mt
