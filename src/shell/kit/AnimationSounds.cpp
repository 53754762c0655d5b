// Sounds for animations to set off, through their object's audio source.

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace mt {
namespace {

struct AnimationAudioArray : Component {
  static void describe(Type<AnimationAudioArray>& type) {
    type.field("clips", &AnimationAudioArray::clips)
        .method("PlayAudioClip", &AnimationAudioArray::PlayAudioClip);
  }

  void PlayAudioClip(int index) {
    if (index >= 0 && index < int(clips.size())) object().get<AudioSource>()->playOneShot(clips[index]);
  }

  std::vector<Asset<AudioClip>> clips;
};
REGISTER_COMPONENT(AnimationAudioArray);

// Plays each time that it is enabled.
struct AnimationPlaySound : Component {
  static void describe(Type<AnimationPlaySound>& type) {
    type.field("soundClip", &AnimationPlaySound::soundClip, required);
  }

  void onEnable() override { object().get<AudioSource>()->playOneShot(soundClip); }

  Asset<AudioClip> soundClip;
};
REGISTER_COMPONENT(AnimationPlaySound);

}  // namespace
}  // namespace mt
