/*
 * Checks that a sound file can be played and notes its path and length, without decoding it.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.hh>

#include "engine/core/Error.h"

namespace mt {

std::shared_ptr<AudioClip> AudioClip::load(const ResourceFile& file) {
  const SndfileHandle sound(file.path);
  if (sound.error() || sound.frames() == 0 || sound.channels() > 2) {
    throw Error("{} is not a mono or stereo sound", file.label);
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = file.path;
  // A frame holds both channels, so 88200 frames at 44100 a second last 2 seconds in mono and
  // stereo alike.
  clip->length = float(double(sound.frames()) / sound.samplerate());
  return clip;
}

}  // namespace mt
