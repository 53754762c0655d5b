/*
 * Rolls a badge through random ranks, ever more slowly, until it lands on the final one.
 * BeginScoreScreen resets the flags and timers; onUpdate then runs roll until land sets Ended, and
 * awaitClose until time or a key closes the screen. The callbacks run at that point, followed by
 * ScoreScreenEnded. Random and final ranks both go through setBadge, which keeps the index in
 * lastRand for shownRank.
 */
#include "minigames/frame/MiniScoreScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/MatchText.h"

namespace mt {
namespace {

constexpr float fastestFlip = 0.1f;  // seconds
constexpr float slowestFlip = 0.5f;
constexpr float slowDownPower = 5;
constexpr int mostRedraws = 3;
constexpr float landingShake = 75;
constexpr float encouragementShadowAlpha = 0.75f;

// Gives null when the name is absent. setBadge allows for that with "Backing1" alone, so the other
// parts must exist.
template <class T>
Ref<T> FindIn(const Object& screen, std::string_view name) {
  const Ref<Object> found = screen.descendant(name);
  return found ? found->get<T>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(MiniScoreScreen);

void MiniScoreScreen::Scores::describe(Type<Scores>& type) {
  type.field("RankLetter", &Scores::RankLetter)
      .field("RankColor", &Scores::RankColor)
      .field("RankEncouragement", &Scores::RankEncouragement);
}

void MiniScoreScreen::describe(Type<MiniScoreScreen>& type) {
  using Self = MiniScoreScreen;
  type.field("ScoreList", &Self::ScoreList)
      .field("StaticScoreDislay", &Self::StaticScoreDislay)
      .field("ScoreScreenTime", &Self::ScoreScreenTime)
      .field("SFXBlip", &Self::SFXBlip)
      .field("SFXFanFare", &Self::SFXFanFare)
      .field("Started", &Self::Started)
      .field("Ended", &Self::Ended)
      .field("TriggerExit", &Self::TriggerExit)
      .field("finalRank", &Self::finalRank)
      .method("BeginScoreScreen", &Self::beginWithoutCallback);
}

void MiniScoreScreen::onCreate() {
  // The badge draws an index from this list and looks it up, which an empty list could not answer.
  if (ScoreList.empty()) throw Error("ScoreList needs at least one rank");
  SFXSource = &object().add<AudioSource>();
  rankScoreText = FindIn<Text>(object(), "Rank Letter");
  rankTitleText = FindIn<Text>(object(), "Rank");
  badgeFill = FindIn<Image>(object(), "Fill Color");
  badgeBacking = FindIn<Image>(object(), "Backing1");
  encourageText = FindIn<MatchText>(object(), "Encouragement");
  encourageTextColor = FindIn<Text>(object(), "clone");
}

void MiniScoreScreen::onStart() {
  // Started is honoured because BeginScoreScreen may have run before onStart, and its screen must
  // not be hidden again.
  ActivateChildren(Started || StaticScoreDislay);
  RandomBadge();
}

void MiniScoreScreen::BeginScoreScreen(int rank, ScoreScreenEnd cb) {
  if (cb) callbacks_.push_back(std::move(cb));
  // Reset before ActivateChildren, which reads Ended to keep the encouragement hidden during the
  // roll.
  Ended = TriggerExit = false;
  m_timeSinceScoreScreenStart = m_timeSinceRankChange = 0;
  ActivateChildren(true);
  Started = true;
  finalRank = rank;
}

void MiniScoreScreen::onUpdate() {
  if (Started && !Ended && !StaticScoreDislay) roll();
  if (Ended && !TriggerExit) awaitClose();
}

void MiniScoreScreen::roll() {
  m_timeSinceScoreScreenStart += time::delta();
  m_timeSinceRankChange += time::delta();
  const float progress = m_timeSinceScoreScreenStart / ScoreScreenTime;
  // The fifth power holds the pace fast until late: progress 0.5 gives 0.03, raised to 0.1
  // seconds, 0.8 gives 0.33, and from 1 on it is 0.5.
  const float interval = std::clamp(std::pow(progress, slowDownPower), fastestFlip, slowestFlip);
  if (m_timeSinceRankChange <= interval) return;

  // The remainder is carried over, so uneven frames do not slow the rhythm. The landing waits for
  // a flip, and so comes a little after ScoreScreenTime.
  m_timeSinceRankChange -= interval;
  if (progress >= 1) return land();
  SFXSource->playOneShot(SFXBlip);
  RandomBadge();
}

void MiniScoreScreen::land() {
  // Set before ActivateChildren, so that the encouragement appears with the final badge.
  Ended = true;
  setBadge(finalRank);
  ActivateChildren(true);
  SFXSource->playOneShot(SFXFanFare);
  object().broadcast("Shake", landingShake);
  m_timeSinceScoreScreenStart = 0;
}

void MiniScoreScreen::awaitClose() {
  m_timeSinceScoreScreenStart += time::delta();
  if (m_timeSinceScoreScreenStart <= ScoreScreenTime && !input::anyKeyDown()) return;

  // Set before the callbacks run: one of them may call BeginScoreScreen, and setting this
  // afterwards would close the new screen.
  TriggerExit = true;
  ActivateChildren(false);
  // A game may show several ranks in one scene, and an earlier exit must not be taken again.
  for (const ScoreScreenEnd& callback : std::exchange(callbacks_, {})) callback();
  ScoreScreenEnded.raise();
}

void MiniScoreScreen::ActivateChildren(bool activate) {
  for (Object* child : object().children()) child->setActive(activate);
  // Comes after the loop, which may just have switched the encouragement on.
  encourageText->object().setActive(activate && Ended);
}

// The best rank is kept for those who earn it.
void MiniScoreScreen::RandomBadge() {
  const int best = int(ScoreList.size()) - 1;
  int draw = random::range(0, best);
  // With a single rank each draw repeats the last, so the limit of three is what ends the loop.
  for (int redraws = 0; draw == lastRand && redraws < mostRedraws; ++redraws) draw = random::range(0, best);
  setBadge(draw);
}

void MiniScoreScreen::setBadge(int rank) {
  // Stored first, because shownRank reads it. With four ranks, 9 becomes 3 and -1 becomes 0.
  lastRand = std::clamp(rank, 0, int(ScoreList.size()) - 1);
  const Scores& entry = shownRank();
  if (badgeBacking) badgeBacking->color = entry.RankColor;
  badgeFill->color = rankTitleText->color = entry.RankColor;
  rankScoreText->text = entry.RankLetter;
  encourageText->setText(entry.RankEncouragement);
  encourageTextColor->color = entry.RankColor.withAlpha(encouragementShadowAlpha);
}

}  // namespace mt
