#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class Animator;
class AudioSource;
class MatchText;
class MiniScoreScreen;
class Sprite;
class StoryFlowchart;

// The performance, from count-in to applause. It cannot go wrong, whatever is played.
class PianoGameFlow : public Component {
 public:
  static void describe(Type<PianoGameFlow>& type);

  void IntroDone() { start(perform()); }
  void SetExitToMenu() { _exitToMenu = true; }

  Ref<StoryFlowchart> flowChart;
  Ref<MatchText> countdownMatch;
  Ref<Object> bannerPlayThatSka;
  Ref<AudioSource> beatBossaNova;  // the backing tape
  Ref<AudioSource> beepMain, beepGo;
  Ref<AudioSource> scatteredApplause, roomTone, tickleThatIvory;
  Ref<Animator> karaokeAnim;
  float songDuration = 60;  // seconds, from the first word to the end of the solo
  Ref<Object> pleaseSingAlong;
  Asset<Sprite> CursorTex;
  Ref<MiniScoreScreen> ScoreScreen;
  Ref<MatchText> PianoText;
  std::vector<std::string> pianoTextRand{"PICK IT UP", "BEAUTIFUL", "SMOOTH",  "SKANKING",
                                         "WONDERFUL",  "SPECIAL",   "AWESOME", "ROCKSTEADY"};

 private:
  void onStart() override;
  void onUpdate() override;
  Sequence perform();
  Sequence countIn();
  Sequence sing();
  Sequence takeABow();

  bool randPianoText = false;
  float _timeSincePianoText = 0;
  bool _exitToMenu = false;
};

}  // namespace mt
