/*
 * Grades the date just played, acts out its score and passes the date on. The start settles the
 * dad's options, the rank and the fractions in scoresMap, which the later steps draw on. The
 * animation calls the described methods, and these start the coroutines that stretch bars and run
 * counters. When the total has been counted, CountUp triggers the badge. Once animationFinished is
 * set, a key ends the screen, while a date that cannot be graded skips all this and leaves by
 * itself.
 */
#include "story/score/ScoreScreenController.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "narrative/StoryMusicPlayer.h"
#include "shell/TransitionManager.h"
#include "shell/kit/Shakes.h"
#include "shell/menus/ModalMenu.h"
#include "state/Grading.h"
#include "state/MainGameController.h"
#include "state/Run.h"
#include "state/Utils.h"
#include "state/records/DateInfo.h"
#include "story/MatchText.h"
#include "story/Wallpaper.h"

namespace mt {
namespace {

constexpr float shortestCount = 0.1f;  // seconds
constexpr float longestCount = 3;
constexpr float longestStretch = 3;
// The width a bar grows from in StretchStatBar.
constexpr float shortestBar = 194.2f;
constexpr float titleShake = 50, badgeShake = 75, portraitShake = 50;

// Rushes ahead and then settles: halfway through the time it already gives about 0.97. The clamp
// holds it at exactly 1 when the last frame runs past the end.
float easeOutQuint(float progress) { return 1 + std::pow(clamp01(progress) - 1, 5.0f); }

// For a screen that is opened with no date behind it.
std::shared_ptr<DateInfo> testDate() {
  const auto date = DateInfo::make("Zazeve", 3, "ZazeveDate3");
  date->SetMinMaxPoints("Zazeve", -40, 50);
  DatePoints& tally = *date->DateScores["Zazeve"];
  tally.dadPoints = 12;
  tally.zidodPoints = 6;
  tally.totalDad = roundToInt(random::range(-20.0f, 25.0f));
  tally.totalZidod = roundToInt(random::range(-20.0f, 25.0f));
  return date;
}

void write(Text& label, const std::string& text) {
  // Both counters write through here, so a label that has a MatchText is changed by way of it.
  if (MatchText* match = label.object().tryGet<MatchText>()) return match->setText(text);
  label.text = text;
}

}  // namespace

REGISTER_COMPONENT(ScoreScreenController);

void ScoreScreenController::describe(Type<ScoreScreenController>& type) {
  using Self = ScoreScreenController;
  type.field("HeadlinePortrait", &Self::HeadlinePortrait, required)
      .field("HeadlinePortraitImage", &Self::HeadlinePortraitImage, required)
      .field("HeadlinePortraitShadow", &Self::HeadlinePortraitShadow, required)
      .field("face", &Self::face, required)
      .field("background", &Self::background, required)
      .field("backgroundRuz", &Self::backgroundRuz)
      .field("rankColors", &Self::rankColors, required)
      .field("badgeBacking", &Self::badgeBacking, required)
      .field("badgeFill", &Self::badgeFill, required)
      .field("rankText", &Self::rankText, required)
      .field("badgeText", &Self::badgeText, required)
      .field("dateText", &Self::dateText, required)
      .field("jokeScoreTexts", &Self::jokeScoreTexts, required)
      .field("scoreBarsMap", &Self::scoreBarsMap, required)
      .field("scoreNumbersMap", &Self::scoreNumbersMap, required)
      .field("digitRotate", &Self::digitRotate)
      .field("clearTheme", &Self::clearTheme)
      .field("dateComplete", &Self::dateComplete)
      .field("crash", &Self::crash)
      .field("titleShaker", &Self::titleShaker, required)
      .field("badgeShaker", &Self::badgeShaker)
      .field("animationFinished", &Self::animationFinished)
      .method("animateBar", &Self::animateBar)
      .method("AnimateCountScoreUp", &Self::AnimateCountScoreUp)
      .method("AnimateCountTotalScore", &Self::AnimateCountTotalScore)
      .method("CountDown", &Self::CountDown)
      .method("ShakeTitle", &Self::ShakeTitle)
      .method("shakeBadge", &Self::shakeBadge)
      .method("setBadge", &Self::setBadge)
      .method("PlayVoiceClip", &Self::PlayVoiceClip)
      .method("playDateEndMusic", &Self::playDateEndMusic)
      .method("playDateComplete", &Self::playDateComplete)
      .method("playCrash", &Self::playCrash)
      .method("ActivateEndListener", &Self::ActivateEndListener);
}

void ScoreScreenController::onCreate() { source = object().get<AudioSource>(); }

void ScoreScreenController::onStart() {
  StoryMusicPlayer::get().StopMusic();
  const auto game = MainGameController::Instance();
  // A reference into the run, so that a test date is stored there as well, before the game's
  // FinishDate is called.
  std::shared_ptr<DateInfo>& current = currentRun::date();
  if (!current) current = testDate();
  dateInfo = current;
  game->FinishDate();

  const ScoreSheet sheet;
  const auto options = sheet.BuildOptions(dateInfo->DadName);
  // The first check that fails gives the reason. They guard what follows: showDad needs the
  // options and picks captions by the date's number, and grade dereferences the dad's entry in
  // DateScores.
  const char* ungraded = !options ? "the screen has no sheet for him"
                         : dateInfo->dateNumber < 1 || dateInfo->dateNumber > Utils::DatesPerDad
                             ? "its number lies outside 1 to Utils::DatesPerDad"
                         : !dateInfo->DateScores.contains(dateInfo->DadName) ? "it holds no points of his"
                                                                             : nullptr;
  if (ungraded) {
    log::warning("{} (date {} of {}) is left ungraded: {}", dateInfo->sceneName, dateInfo->dateNumber,
                 dateInfo->DadName, ungraded);
    // Stops the animation from calling steps that need so and rank, which are not filled in on
    // this path.
    object().get<Animator>()->setEnabled(false);
    start(leaveWhenUncovered());
    return;
  }
  // Kept as a member because shakeBadge uses its faces and materials long after the start.
  so = *options;
  showDad(sheet);
  grade();
  game->SaveGlobalSave();  // the date was filed without its letter
  // Has to follow grade, since the folder of clips is named after the rank's letter.
  LoadVoiceClips();
}

Sequence ScoreScreenController::leaveWhenUncovered() {
  while (TransitionManager::IsSceneLoading()) co_await nextFrame();
  FinishDate(*dateInfo);
}

void ScoreScreenController::showDad(const ScoreSheet& sheet) {
  for (Image* image : HeadlinePortrait->getAllInChildren<Image>()) image->sprite = so.portraitSprite;
  UiRect::of(*HeadlinePortrait)->setAnchoredPosition(so.portraitOffset);
  dateText->text =
      fmt::format("{}, visit {} of {}", dateInfo->DadName, dateInfo->dateNumber, Utils::DatesPerDad);
  const Captions captions = sheet.pickCaptions(so, dateInfo->dateNumber);
  // Runs by the labels, so there must be a caption for each of them.
  for (std::size_t i = 0; i < jokeScoreTexts.size(); ++i) jokeScoreTexts[i]->text = captions[i];
}

void ScoreScreenController::grade() {
  const DatePoints& dateScore = *dateInfo->DateScores[dateInfo->DadName];
  const auto shareOfAnswers = [&](int count) {
    // With a tally of 18, a count of 12 gives about 0.67. A date without answers gives 0 instead
    // of dividing by zero.
    return dateScore.GetTotalTally() > 0 ? clamp01(float(count) / float(dateScore.GetTotalTally())) : 0;
  };
  const float totalPoints = scoreFraction(dateScore);
  const float dadPoints = shareOfAnswers(dateScore.dadPoints);
  const float zidodPoints = shareOfAnswers(dateScore.zidodPoints);
  // An index that rankLetters, rankColors and the dad's rankFaces all share, so the three must
  // keep the same order and cover the same ranks.
  rank = rankOf(dateScore);
  dateInfo->rank = rankLetters[rank];

  // The bars are a joke: they measure nothing.
  for (const auto& [key, bar] : scoreBarsMap) scoresMap[key] = random::value();
  // Written after the random values, so these three keys hold the computed fractions even where a
  // bar goes by the same key.
  scoresMap["dadpoints"] = dadPoints;
  scoresMap["daddypoints"] = zidodPoints;
  scoresMap["total"] = totalPoints;

  Utils::LogStringToObjDictionary(dateInfo->DateScores);
  log::info("min {}, max {}, date total {}", dateScore.totalMin, dateScore.totalMax,
            dateScore.GetDateTotal());
  log::info("total points {}, mapped rank {}, rank {}", totalPoints, totalPoints * (rankLetters.size() - 1),
            rank);
  log::info("dadPoints: {}, zidodPoints: {}", dadPoints, zidodPoints);
}

void ScoreScreenController::LoadVoiceClips() {
  const std::string folder =
      Utils::CombinePath({"Audio", "Voices", dateInfo->DadName, "DateEnd", dateInfo->rank});
  for (const std::string& clip : Utils::LoadResourceNames(folder + "/", ".wav"))
    dadRankVoices.push_back(resources::load<AudioClip>(clip));
}

void ScoreScreenController::onUpdate() {
  // A press that answers a prompt over the screen, such as the retry of the global save, is not for it.
  if (!animationFinished || !input::anyKey() || ModalMenu::openCount() > 0) return;
  // Cleared before leaving, so a key that stays down does not finish the date again in the next
  // frame.
  animationFinished = false;
  FinishDate(*dateInfo);
}

void ScoreScreenController::FinishDate(const DateInfo& date) {
  MainGameController::Instance()->FinishedDateAndScoreScreen(date);
}

void ScoreScreenController::animateBar(const std::string& key) {
  start(StretchStatBar(scoresMap[key], scoreBarsMap[key]));
}

Sequence ScoreScreenController::StretchStatBar(float amount, Ref<Image> bar) {
  // The time grows with the amount, so a half-full bar takes 1.5 seconds. At 0 the loop is never
  // entered and the bar keeps the width it had.
  const float duration = longestStretch * amount;
  for (float elapsed = 0; elapsed < duration;) {
    // Advanced before drawing, so the last pass reaches the full duration and the bar ends at its
    // exact width.
    elapsed += time::delta();
    UiRect& rect = *UiRect::of(bar->object());
    const float room = rect.parent()->sizeDelta().x + rect.parent()->parent()->sizeDelta().x;
    // With a room of 400 and an amount of 0.5, the bar ends at 194.2 + 200 = 394.2. The height is
    // passed back unchanged.
    rect.setSizeDelta({shortestBar + room * amount * easeOutQuint(elapsed / duration), rect.sizeDelta().y});
    co_await nextFrame();
  }
}

void ScoreScreenController::AnimateCountScoreUp(const std::string& key) {
  log::info("AnimateCountScoreUp {} {}", key, scoresMap[key]);
  // The number shown is a fraction blown up to six digits: 0 counts to 384, 0.5 to 494019 and 1 to
  // 987654.
  start(CountUp(key, lerp(384.0f, 987654.0f, scoresMap[key]), 6));
}

void ScoreScreenController::AnimateCountTotalScore() {
  log::info("AnimateCountTotalScoreUp {}", scoresMap["total"]);
  start(CountUp("total", lerp(3849.0f, 98765432.0f, scoresMap["total"]), 8));
}

// The key is taken by value, because the coroutine runs on over many frames and a reference to the
// caller's string might not last.
Sequence ScoreScreenController::CountUp(std::string key, float target, int digits) {
  // Even a fraction of 0 counts for 0.1 seconds, so the loop runs and the number gets written. A
  // fraction of 0.5 takes 1.55 seconds.
  const float duration = lerp(shortestCount, longestCount, scoresMap[key]);
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += time::delta();
    write(*scoreNumbersMap[key], counterText(target * easeOutQuint(elapsed / duration), digits));
    source->playOneShot(digitRotate);
    co_await nextFrame();
  }
  // Only the total leads on to the badge, which therefore waits until that count has ended.
  if (key != "total") co_return;
  log::info("Trigger badge start");
  object().get<Animator>()->setTrigger("BadgeStart");
}

// Pours a number into the total, one step a frame, with steps that grow at round numbers. 1230
// falls by 10 three times to 1200, by 100 twice to 1000 and then by 1000 to 0, six frames in all.
// The number stays a multiple of the step, so it lands on 0 and never below. A stat of 0 or less
// does nothing.
Sequence ScoreScreenController::CountDown(int stat, Ref<Text> scoreField) {
  constexpr int largestStep = 1000;
  for (int step = 1; stat > 0;) {
    while (step < largestStep && stat % (10 * step) == 0) step *= 10;
    stat -= step;
    // A member, not a local, so one countdown after another adds to the same total.
    pouredTotal_ += step;
    write(*scoreField, counterText(float(stat), 4));
    write(*scoreNumbersMap["total"], counterText(float(pouredTotal_), 6));
    source->playOneShot(digitRotate);
    co_await nextFrame();
  }
}

void ScoreScreenController::ShakeTitle() { titleShaker->Shake(titleShake); }

// Brings out the dad's reaction along with the badge. It relies on so and rank, so it must not run
// before the start has graded the date.
void ScoreScreenController::shakeBadge() {
  for (const Ref<rectShake>& shaker : badgeShaker) shaker->Shake(badgeShake);
  HeadlinePortraitImage->material = face->material = so.recolorMaterial;
  face->sprite = resources::load<Sprite>(
      Utils::CombinePath({"Image", "FacialExpressions", dateInfo->DadName, so.rankFaces[rank]}));
  // Switched on only after its sprite and material are set, so the face appears with the right
  // expression.
  face->object().setActive(true);
  HeadlinePortraitImage->object().send("Shake", portraitShake);
  hangWallpaper(*background, so.bgMaterial);
  HeadlinePortraitShadow->material = backgroundRuz;
}

void ScoreScreenController::setBadge() {
  badgeBacking->color = badgeFill->color = rankText->color = rankColors[rank];
  badgeText->text = rankLetters[rank];
}

void ScoreScreenController::PlayVoiceClip() {
  // A dad without clips for this rank stays silent, as there would be nothing to pick from.
  if (!dadRankVoices.empty()) source->playOneShot(random::pick(dadRankVoices));
}

void ScoreScreenController::playDateEndMusic() { source->playOneShot(clearTheme); }
void ScoreScreenController::playDateComplete() { source->playOneShot(dateComplete); }
void ScoreScreenController::playCrash() { source->playOneShot(crash); }

}  // namespace mt
