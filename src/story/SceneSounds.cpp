/*
 * Both components hand their clip to the shared StoryMusicPlayer when they start, one as music and
 * the other as a single sound. The music component also keeps the player it used, so that
 * onDestroy can stop the music.
 */
#include "story/SceneSounds.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "narrative/StoryMusicPlayer.h"

namespace mt {

REGISTER_COMPONENT(BrackleMusicPlayer);
REGISTER_COMPONENT(BracklePlaySoundOnAwake);

void BrackleMusicPlayer::describe(Type<BrackleMusicPlayer>& type) {
  type.field("musicClip", &BrackleMusicPlayer::musicClip)
      .field("fadeDuration", &BrackleMusicPlayer::fadeDuration)
      .field("loop", &BrackleMusicPlayer::loop)
      .field("stopCurrentMusicBeforeStart", &BrackleMusicPlayer::stopCurrentMusicBeforeStart)
      .field("stopCurrentMusicOnDestroy", &BrackleMusicPlayer::stopCurrentMusicOnDestroy);
}

void BrackleMusicPlayer::onStart() {
  // Without a clip player_ stays null, so onDestroy stops nothing, even with
  // stopCurrentMusicOnDestroy set.
  if (!musicClip) return;
  player_ = StoryMusicPlayer::get();
  if (stopCurrentMusicBeforeStart) player_->StopMusic();
  player_->PlayMusic(musicClip, loop, fadeDuration, 0);
}

void BrackleMusicPlayer::onDestroy() {
  if (stopCurrentMusicOnDestroy && player_) player_->StopMusic();
}

void BracklePlaySoundOnAwake::describe(Type<BracklePlaySoundOnAwake>& type) {
  type.field("clip", &BracklePlaySoundOnAwake::clip);
}

void BracklePlaySoundOnAwake::onStart() {
  if (clip) StoryMusicPlayer::get().PlaySound(clip, 1);
}

}  // namespace mt
