#include "narrative/StoryMusicPlayer.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Preferences.h"

namespace mt {
namespace {

constexpr float musicVolume = 0.7f;  // leaves room for voices

RunState<Ref<StoryMusicPlayer>> instance;

}  // namespace

REGISTER_COMPONENT(StoryMusicPlayer);

void StoryMusicPlayer::describe(Type<StoryMusicPlayer>& type) {
  type.property("clip", &StoryMusicPlayer::clip).method("StopMusic", &StoryMusicPlayer::StopMusic);
}

StoryMusicPlayer& StoryMusicPlayer::get() {
  if (!*instance) {
    Object& object = Object::create("MusicPlayer");
    object.keepAcrossScenes();
    *instance = object.add<StoryMusicPlayer>();
  }
  return **instance;
}

// Whatever the options' toggle shows as ticked, which a stray 2 in a damaged store is too.
bool StoryMusicPlayer::musicAllowed() { return preferences::getInt("Music", 1) > 0; }

void StoryMusicPlayer::onCreate() {
  source_ = object().add<AudioSource>();
  allowed_ = musicAllowed();
}

// The cue is kept while music is off, so that switching it on is heard at once.
void StoryMusicPlayer::onUpdate() {
  if (std::exchange(allowed_, musicAllowed()) != allowed_) startCue();
}

void StoryMusicPlayer::PlayMusic(Asset<AudioClip> musicClip, bool loop, float fadeDuration, float atTime) {
  if (musicClip == cue_.clip) return;
  cue_ = {std::move(musicClip), loop, atTime};
  if (fadeDuration < 1e-3f || !source_->isPlaying()) return startCue();
  fade_.cancel();
  fade_ = tween::field(*source_, "volume", 0.0f, fadeDuration).realTime().onComplete(*this, [this] {
    startCue();
  });
}

void StoryMusicPlayer::StopMusic() {
  cue_ = {};
  startCue();
}

void StoryMusicPlayer::FadeOut(float duration) { PlayMusic(nullptr, false, duration, 0); }

void StoryMusicPlayer::PlaySound(const Asset<AudioClip>& clip, float volume) { audio::play(clip, volume); }

void StoryMusicPlayer::startCue() {
  fade_.cancel();
  source_->stop();
  source_->clip = cue_.clip;
  if (!cue_.clip || !musicAllowed()) return;
  source_->volume = musicVolume;
  source_->loop = cue_.loop;
  source_->setTime(cue_.atTime);
  source_->play();
}

}  // namespace mt
