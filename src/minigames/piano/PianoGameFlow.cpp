/*
 * Runs the show as one chain of timed steps. IntroDone starts perform, which shows the banner,
 * then waits in turn for the count-in, the song and the applause before it opens the score screen.
 * Beside it, onUpdate swaps the words of praise, but only while sing has randPianoText raised. No
 * step waits for the player: with a songDuration of 60 the whole chain takes about 80.6 seconds.
 */
#include "minigames/piano/PianoGameFlow.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/render/Cursor.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/StoryMusicPlayer.h"
#include "story/MatchText.h"

namespace mt {
namespace {

constexpr int everyonesRank = 4;
constexpr float wordInterval = 4;  // seconds
constexpr float soloShare = 0.25f;
constexpr float roomToneVolume = 0.3f;

void freeCursor() {
  cursor::setImage({});
  cursor::setLock(cursor::Lock::None);
}

}  // namespace

REGISTER_COMPONENT(PianoGameFlow);

void PianoGameFlow::describe(Type<PianoGameFlow>& type) {
  using Self = PianoGameFlow;
  type.field("flowChart", &Self::flowChart, required)
      .field("countdownMatch", &Self::countdownMatch, required)
      .field("bannerPlayThatSka", &Self::bannerPlayThatSka, required)
      .field("beatBossaNova", &Self::beatBossaNova, required)
      .field("beepMain", &Self::beepMain, required)
      .field("beepGo", &Self::beepGo, required)
      .field("scatteredApplause", &Self::scatteredApplause, required)
      .field("roomTone", &Self::roomTone, required)
      .field("tickleThatIvory", &Self::tickleThatIvory, required)
      .field("karaokeAnim", &Self::karaokeAnim, required)
      .field("songDuration", &Self::songDuration)
      .field("pleaseSingAlong", &Self::pleaseSingAlong, required)
      .field("CursorTex", &Self::CursorTex)
      .field("ScoreScreen", &Self::ScoreScreen, required)
      .field("PianoText", &Self::PianoText, required)
      .field("pianoTextRand", &Self::pianoTextRand)
      .method("IntroDone", &Self::IntroDone)
      .method("SetExitToMenu", &Self::SetExitToMenu);
}

void PianoGameFlow::onStart() {
  PianoText->setText(random::pick(pianoTextRand));
  PianoText->object().setActive(false);
}

void PianoGameFlow::onUpdate() {
  // Muted and not stopped, so that it is in time with the words when the music is switched on again.
  beatBossaNova->mute = !StoryMusicPlayer::musicAllowed();
  if (!randPianoText) return;
  _timeSincePianoText += time::delta();
  // A key pressed in this very frame puts the change off while the timer runs on, so the new word
  // comes in the first frame without a press after the 4 seconds.
  if (_timeSincePianoText <= wordInterval || input::anyKeyDown()) return;
  PianoText->setText(random::pick(pianoTextRand));
  _timeSincePianoText = 0;
}

Sequence PianoGameFlow::perform() {
  co_await seconds(1);
  cursor::setImage(CursorTex);
  cursor::setLock(cursor::Lock::Confined);
  bannerPlayThatSka->setActive(true);
  tickleThatIvory->play();
  co_await seconds(3);
  bannerPlayThatSka->setActive(false);
  co_await countIn();
  co_await sing();
  co_await takeABow();
  // The cursor has been confined since the start of the sequence, so it is let go before the score
  // screen comes up.
  freeCursor();
  // Read only now, so SetExitToMenu counts until the applause is over. The callback can outlive
  // this sequence: it holds its own Ref and a pointer to a string literal.
  const char* exit = _exitToMenu ? "ENDTOMENU" : "END SONG";
  ScoreScreen->BeginScoreScreen(everyonesRank, [story = flowChart, exit] { story->ExecuteBlock(exit); });
}

Sequence PianoGameFlow::countIn() {
  countdownMatch->object().setActive(true);
  for (int count = 3; count > 0; --count) {
    countdownMatch->setText(std::to_string(count));
    beepMain->play();
    co_await seconds(0.7f);
  }
  countdownMatch->setText("GO!");
  beepGo->play();
  // The tape starts on GO, so the karaoke comes 4.5 seconds into it: 0.5 here, then 1 + 2 + 1 in
  // sing.
  beatBossaNova->play();
  co_await seconds(0.5f);
  countdownMatch->object().setActive(false);
}

// The tape's introduction is written to last until the karaoke starts.
Sequence PianoGameFlow::sing() {
  co_await seconds(1);
  pleaseSingAlong->setActive(true);
  randPianoText = true;
  PianoText->object().setActive(true);
  co_await seconds(2);
  pleaseSingAlong->setActive(false);
  co_await seconds(1);
  karaokeAnim->setBool("play", true);
  co_await seconds((1 - soloShare) * songDuration);
  // Lowered before the text is set, or onUpdate would replace it; BRAVO in takeABow relies on this
  // too. Of 60 seconds, 45 have gone by and the solo gets 15.
  randPianoText = false;
  PianoText->setText("PIANO SOLO");
  co_await seconds(soloShare * songDuration);
}

Sequence PianoGameFlow::takeABow() {
  beatBossaNova->stop();
  roomTone->volume = roomToneVolume;
  roomTone->play();
  PianoText->setText("BRAVO");
  co_await seconds(2);
  scatteredApplause->play();
  co_await seconds(8);
  PianoText->object().setActive(false);
}

}  // namespace mt
