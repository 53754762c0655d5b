#pragma once

#include "narrative/script/StoryCommand.h"

namespace mt {

struct PlayMusicCommand : StoryCommand {
  using CueMusic = Event<const std::string&>;
  // The clip's name within Audio/Music, whether or not music is on.
  static inline CueMusic CueMusicEvent;

  static void describe(Type<PlayMusicCommand>& type);
  void OnEnter(StoryCursor& cursor) const override;
  void lint() const override;

  std::string clip;
  bool loop = true;
  float fadeDuration = 1;  // seconds
};

struct StopMusicCommand : StoryCommand {
  using CueMusic = Event<const std::string&>;
  static inline CueMusic CueMusicEvent;  // "STOP"

  void OnEnter(StoryCursor& cursor) const override;
};

struct PlaySoundCommand : StoryCommand {
  static void describe(Type<PlaySoundCommand>& type);
  void OnEnter(StoryCursor& cursor) const override;
  void lint() const override;

  std::string clip;  // within Audio/SFX
  float volume = 1;
};

}  // namespace mt
