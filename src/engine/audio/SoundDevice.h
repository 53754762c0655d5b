#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace mt {

struct AudioClip;

// An OpenAL device with its context. Only one is open at a time.
class SoundDevice {
 public:
  // Without a sound card, the libraries would fill the terminal with complaints. Main thread only.
  static void hushDrivers();
  // Null when there is no sound card. It can take long, and may be called on any thread.
  static std::unique_ptr<SoundDevice> openSpeakers();
  // A device that mixes only when `render` is called. Throws Error.
  static std::unique_ptr<SoundDevice> openLoopback(int rate);
  ~SoundDevice();

  void render(std::span<float> stereoSamples);

 private:
  SoundDevice(void* device, void* context) : device_(device), context_(context) {}
  static std::unique_ptr<SoundDevice> adopt(void* device, std::span<const int> format);

  void* device_;
  void* context_;
};

// How a clip is to sound at this moment.
struct ChannelSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
  std::optional<Vec3> position;  // as the listener sees it, in units of the distance at which it fades
};

// Streams one clip to the open device, and must end before that does.
class SoundChannel {
 public:
  // Throws Error when the file has become unreadable.
  SoundChannel(const AudioClip& clip, double fromSeconds);
  ~SoundChannel();

  // Call it every frame: only about two seconds are queued.
  void update(const ChannelSettings& settings);
  void silence();

  bool drained() const;
  double time() const;  // seconds into the clip

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
};

}  // namespace mt
