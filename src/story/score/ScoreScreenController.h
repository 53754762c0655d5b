#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "story/score/ScoreScreenOptions.h"

namespace mt {

class AudioSource;
class Image;
class Text;
class rectShake;
struct AudioClip;
struct DateInfo;

// Files and grades the finished date, and fills the report card. The animation on its object calls the steps.
class ScoreScreenController : public Component {
 public:
  static void describe(Type<ScoreScreenController>& type);

  void animateBar(const std::string& key);
  void AnimateCountScoreUp(const std::string& key);
  void AnimateCountTotalScore();  // its end fires the trigger "BadgeStart"
  // Another way of counting: pours a value into the total, a step a frame, from the ones up.
  Sequence CountDown(int stat, Ref<Text> scoreField);
  void ShakeTitle();
  void shakeBadge();
  void setBadge();
  void PlayVoiceClip();
  void playDateEndMusic();
  void playDateComplete();
  void playCrash();
  void ActivateEndListener() { animationFinished = true; }
  void FinishDate(const DateInfo& date);

  Ref<Object> HeadlinePortrait;  // its active images all show the dad
  Ref<Image> HeadlinePortraitImage, HeadlinePortraitShadow;
  Ref<Image> face;  // inactive until the grade is out
  Ref<Image> background;
  Asset<Material> backgroundRuz;  // the shadow's, from then on

  std::array<Color, 5> rankColors;
  Ref<Image> badgeBacking, badgeFill;
  Ref<Text> rankText, badgeText;
  Ref<Text> dateText;
  std::array<Ref<Text>, 6> jokeScoreTexts;
  OrderedMap<Ref<Image>> scoreBarsMap;
  OrderedMap<Ref<Text>> scoreNumbersMap;
  Asset<AudioClip> digitRotate, clearTheme, dateComplete, crash;
  Ref<rectShake> titleShaker;
  std::vector<Ref<rectShake>> badgeShaker;

 private:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  void showDad(const ScoreSheet& sheet);
  void grade();
  void LoadVoiceClips();
  Sequence CountUp(std::string key, float target, int digits);
  Sequence StretchStatBar(float amount, Ref<Image> bar);
  Sequence leaveWhenUncovered();

  std::shared_ptr<DateInfo> dateInfo;
  ScoreScreenOptions so;
  int rank = 2;
  OrderedMap<float> scoresMap;  // each from 0 to 1
  std::vector<Asset<AudioClip>> dadRankVoices;
  Ref<AudioSource> source;
  int pouredTotal_ = 0;
  bool animationFinished = false;
};

}  // namespace mt
