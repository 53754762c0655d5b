#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace mt {

struct AudioClip;
class AudioSource;
class Image;
class MatchText;
class Text;

// The badge that flips through ranks, lands on the one earned, and then hands back to the game.
// Its own object stays active; its children are the screen.
class MiniScoreScreen : public Component {
 public:
  struct Scores {
    static void describe(Type<Scores>& type);

    std::string RankLetter = "A";
    Color RankColor{1, 0, 0, 1};
    std::string RankEncouragement;
  };
  using ScoreScreenEnd = std::function<void()>;

  static void describe(Type<MiniScoreScreen>& type);

  // `rank` is an index into ScoreList, and is held to its ends. `cb` runs once, when the screen closes.
  void BeginScoreScreen(int rank, ScoreScreenEnd cb = {});
  bool showing() const { return Started && !TriggerExit; }
  const Scores& shownRank() const { return ScoreList.at(lastRand); }

  Event<> ScoreScreenEnded;

  std::vector<Scores> ScoreList = std::vector<Scores>(1);  // worst first
  bool StaticScoreDislay = false;                          // shown from the start, and never rolls
  float ScoreScreenTime = 4;                               // seconds of the roll, and of the stay after it
  Asset<AudioClip> SFXBlip;
  Asset<AudioClip> SFXFanFare;

  bool Started = false;
  bool Ended = false;        // the badge has landed
  bool TriggerExit = false;  // the screen has closed
  int finalRank = 2;

 private:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  void beginWithoutCallback(int rank) { BeginScoreScreen(rank); }
  void roll();
  void land();
  void awaitClose();
  void ActivateChildren(bool activate);
  void RandomBadge();
  void setBadge(int rank);

  Ref<Image> badgeBacking;
  Ref<Image> badgeFill;
  Ref<Text> rankTitleText;
  Ref<Text> rankScoreText;
  Ref<MatchText> encourageText;
  Ref<Text> encourageTextColor;
  Ref<AudioSource> SFXSource;

  std::vector<ScoreScreenEnd> callbacks_;
  float m_timeSinceScoreScreenStart = 0;  // seconds; starts again at the landing
  float m_timeSinceRankChange = 0;
  int lastRand = 0;
};

}  // namespace mt
