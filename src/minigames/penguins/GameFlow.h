#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class AudioSource;
class MatchText;
class MiniScoreScreen;
class StoryFlowchart;
class StudentScript;
class ZovuD1ResultsTextUI;
struct Template;

// A round of the penguin game: hold the gate until enough are turned back, then refund the student.
class GameFlow : public Component {
 public:
  static void describe(Type<GameFlow>& type);

  void SetExitToMenu() { _exitToMenu = true; }
  void makePenguin();
  void penguinEscaped();
  void endGame();

  Ref<ZovuD1ResultsTextUI> zovuD1ResultsTextUI;
  int totalPenguinsEscaped = 0;
  int hits = 0;    // penguins, each counted once
  int hitMax = 0;  // hits that bring out the money
  Ref<MatchText> hitCounter;
  Asset<Template> penguin;
  std::vector<Ref<Transform>> penguinSpawnSpots;
  Ref<Transform> penguinDestination;
  bool makingPenguins = false;
  bool moneyAvailable = false;
  Ref<Object> uiPenguin;  // shown from the first escape on
  Ref<StudentScript> studentScript;
  std::vector<Ref<Object>> activateOnStart;
  bool gameActive = false;  // the penguins walk
  Ref<Object> introBannerUI;
  Ref<Object> middlebannerUI;
  Ref<StoryFlowchart> gameFlowChart;
  Ref<Object> arrowUI;
  bool handsAvailable = false;
  Ref<AudioSource> announcer1, announcer2;
  Ref<MiniScoreScreen> ScoreScreen;
  float forceEnd = 180;  // seconds left

 private:
  void onStart() override;
  void onUpdate() override;

  Sequence announce(Ref<Object> banner, Ref<AudioSource> announcer);
  Sequence openAndSpawn();
  Sequence offerHands();

  bool middleBannerCheck = false;  // the money has been announced
  bool gameOverCheck = false;      // the rank screen has been started
  bool _exitToMenu = false;
};

}  // namespace mt
