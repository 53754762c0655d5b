/*
 * Starts and stops music and plays sound effects through the one StoryMusicPlayer. Clips are named
 * relative to their folder, and lint loads them by the same path as play does. Starting and
 * stopping each have an event of their own, so a listener that follows the music needs both.
 */
#include "narrative/commands/SoundCommands.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "narrative/StoryMusicPlayer.h"

namespace mt {
namespace {

Asset<AudioClip> loadClip(const std::string& folder, const std::string& clip, const Value& source) {
  // Clip "theme" in folder "Music" becomes "Audio/Music/theme".
  return fromValue<Asset<AudioClip>>(Value("Audio/" + folder + "/" + clip).locateLike(source));
}

}  // namespace

REGISTER_COMMAND(PlayMusicCommand, "music");
REGISTER_COMMAND(StopMusicCommand, "music stop");
REGISTER_COMMAND(PlaySoundCommand, "sound");

void PlayMusicCommand::describe(Type<PlayMusicCommand>& type) {
  type.field("clip", &PlayMusicCommand::clip, required)
      .field("loop", &PlayMusicCommand::loop)
      .field("duration", &PlayMusicCommand::fadeDuration);
}

void PlayMusicCommand::OnEnter(StoryCursor&) const {
  // A negative fade duration counts as 0.
  StoryMusicPlayer::get().PlayMusic(loadClip("Music", clip, source), loop, std::max(fadeDuration, 0.0f), 0);
  CueMusicEvent.raise(clip);
}

void PlayMusicCommand::lint() const { loadClip("Music", clip, source); }

void StopMusicCommand::OnEnter(StoryCursor&) const {
  // Raised before the player is told to stop, whereas PlayMusicCommand raises its event after the
  // start.
  CueMusicEvent.raise("STOP");
  StoryMusicPlayer::get().StopMusic();
}

void PlaySoundCommand::describe(Type<PlaySoundCommand>& type) {
  type.field("clip", &PlaySoundCommand::clip, required).field("volume", &PlaySoundCommand::volume);
}

void PlaySoundCommand::OnEnter(StoryCursor&) const {
  StoryMusicPlayer::get().PlaySound(loadClip("SFX", clip, source), volume);
}

void PlaySoundCommand::lint() const { loadClip("SFX", clip, source); }

}  // namespace mt
