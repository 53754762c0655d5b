#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"
#include "minigames/fishing/FishBoard.h"

namespace mt {

class AudioSource;
class Camera;
class ControlHint;
class MatchText;
class MiniScoreScreen;
class Sprite;
class StoryFlowchart;
struct Template;

int fishingRank(int score);  // 1 (nothing caught) to 4

// A timed round of match-three with fish. The board is the unit square about this object's origin.
// Fishing3.cpp runs the round, FishingShoal.cpp the fish and FishingInput.cpp the player's hand.
class Fishing3 : public Component {
 public:
  struct FishTypes {
    static void describe(Type<FishTypes>& type);

    Asset<Template> Visual;  // one unit across
    std::string Name;
    std::string Mansplain1, Mansplain2, Mansplain3;  // blocks that tell a fact about it
    int SplainIdx = 0;
  };

  static void describe(Type<Fishing3>& type);

  // The block "Intro" ends by calling one of these two.
  void StartGame();
  // A board on which nearly any move is a catch. The first one ends the game, without a rank.
  void SpecialEasyFishSetUp();
  void SetExitToMenu() { _exitToMenu = true; }

  const FishBoard& board() const { return board_; }
  Object& box(FishCell cell) const;
  // Nothing keeps the player from picking a fish.
  bool awaitsMove() const { return canSelect() && !_skipInput; }

  int Width = 5, Height = 5;
  std::vector<FishTypes> FishTypeData;  // the special kinds come last
  int SpecialCount = 1;
  float Speed = 1;          // of all that moves on the board
  float GameTime = 60;      // seconds
  float punishTime = 0.5f;  // seconds without input after a fact
  float shakeTime = 0.2f;   // seconds

  Ref<StoryFlowchart> FlowChart;
  std::string ExitMenuBlock, ExitFlowchartBlock, SpecialEasyModeBlockExit;
  Ref<MiniScoreScreen> ScoreScreen;
  Ref<MatchText> BannerText, ScoreText, TimeText;
  Ref<ControlHint> hint;
  Ref<mt::Camera> Camera;
  Ref<Object> keySelector;   // under a parent in whose space a cell measures a seventh
  Ref<Object> HighLightFab;  // holds the arrows "l", "r", "u", "d" and their aim markers "l2"...
  Ref<Transform> PickerObj;  // the hook
  Asset<Sprite> CursorTex;
  Asset<Template> BoxFab, Bubbles, Win;

  float Volume = 0.5f;
  Ref<AudioSource> Splash, BigSplash, SplashSwim, Slap, Bad, Rod, EndSFX, MatchThatFish;
  std::vector<Ref<AudioSource>> MatchedSFX, RainbowSFX;

  int _score = 0;
  int _combo = 0;
  bool KeyInputActive = true;  // until a pointer is used
  bool PickerActive = false;   // the fish at Picker_1 is on the hook

 private:
  // One of the four ways out of the picked cell.
  struct Way {
    Vec3 direction;
    bool pressed = false;
    Ref<Object> arrow;
    Ref<Object> marker;  // lies over the neighbour
  };

  void onStart() override;
  void onUpdate() override;

  void buildBoxes();
  void UpdateGameplayTimeline();
  void countDown();
  void showScore();
  void endRound();
  void leaveEasyMode();
  void CameraShake();
  void PlaySFX(const Ref<AudioSource>& sfx, Vec3 pos, float volume, float pitch) const;
  static Ref<Transform> PlayFX(const Asset<Template>& ps, Vec3 pos);

  int specialKind() const { return int(FishTypeData.size()) - SpecialCount; }
  Vec3 GetPos(int col, int row) const;
  Vec3 RescaledVis() const { return {1.0f / float(Width), 1.0f / float(Height), 1}; }
  Fish& SpawnFish(int targetCol, int targetRow, int heightOffset, int special);
  void RemoveFish(Fish& fish);
  void CleanFish();
  void RespawnFish();
  void splashIn() const;
  bool MoveFish();
  void swim(Fish& fish);
  void wobble(Fish& fish) const;
  void advanceState(Fish& fish);
  void MoveBubbles();
  void CheckForMatches();
  void celebrate(const FishCatch& caught);
  void Splain(int fishType);

  void findArrows();
  void UpdateInput();
  void handOverToPointer();
  void GetInput();
  void KeySelectorMove();
  bool canSelect() const;
  void ExecuteInput();
  void ExecuteKeyInput();
  void ExecuteCursorInput();
  void SelectFish(FishCell cell);
  void MovePicker();
  void showHighlight();
  Vec3 restingHook() const;
  Ray rayThrough(const Object& marker) const;
  std::optional<FishCell> cellHitBy(const Ray& ray) const;

  FishBoard board_;
  std::vector<Ref<Object>> BoxFabs;  // row by row
  int rainbows = 0;                  // special fish made so far
  bool moving = false;               // some fish is not at rest
  bool wasMoved = false;             // the player's swap is still to be judged

  FishCell Picker_1, Picker_2;  // of the last selection
  FishCell lastHighlight;
  std::array<Way, 4> ways_;
  Ray ray_;
  bool dirRay = false;      // a direction key has aimed the ray at a neighbour
  bool _skipInput = false;  // until everything has been let go

  bool introStarted = false, introDone = false, levelStarted = false;
  bool _gameActive = true;
  bool _easyMode = false;
  bool _exitToMenu = false;
  Vec3 cameraRest_;

  // Seconds.
  float _levelTime = 0;
  float punishCurrentTime = 1000;
  float shakeCurTime = 0;
  float _randomBubbleTime = 1;
  float _scoreTime = 0;  // the score's pop, from 1 down to 0
};

}  // namespace mt
