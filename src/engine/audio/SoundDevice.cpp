/*
 * Plays clips through OpenAL. A SoundDevice opens the speakers or a loopback device and makes its
 * context current, which the calls of SoundChannel rely on. A channel owns one OpenAL source and
 * streams its file into it: update drops the played blocks, decodes new ones, then pauses or
 * starts the source. The queue kept here mirrors the one in OpenAL block by block, and both the
 * time and the end of a clip are read from it.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <sndfile.hh>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"

namespace mt {
namespace {

// Eight of these are two seconds of sound at normal pitch, but only half a second at a pitch of 4.
constexpr double blockSeconds = 0.25;
constexpr size_t queuedBlocks = 8;  // enough to play on through a scene load

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SoundDevice::hushDrivers() {
  // The last 0 leaves alone a level that is already set in the environment.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);  // stays loaded, or it would forget
  using SetHandler = int (*)(decltype(&ignoreAlsaError));
  // ALSA is looked up at run time, so a system without it merely skips this.
  if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
  }
}

std::unique_ptr<SoundDevice> SoundDevice::openSpeakers() { return adopt(alcOpenDevice(nullptr), {}); }

std::unique_ptr<SoundDevice> SoundDevice::openLoopback(int rate) {
  const int format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                        ALC_FLOAT_SOFT,           ALC_FREQUENCY,   rate};
  auto device = adopt(alcLoopbackOpenDeviceSOFT(nullptr), format);
  if (!device) throw Error("cannot open OpenAL's loopback device");
  return device;
}

// Takes over the opened device: it is closed if no context can be made, and otherwise belongs to
// the SoundDevice returned. Null means failure, which openLoopback turns into an Error.
std::unique_ptr<SoundDevice> SoundDevice::adopt(void* opened, std::span<const int> format) {
  auto* device = static_cast<ALCdevice*>(opened);
  if (!device) return nullptr;
  // Cooked clips leave room for music, a voice and an effect together; the limiter catches a pile-up.
  std::vector<int> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  for (int value : format) attributes.push_back(value);
  // A zero ends the list, so it has to follow the caller's pairs.
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  // The current context is shared by the whole process, so one made on the opening thread serves
  // the main thread too.
  alcMakeContextCurrent(context);
  return std::unique_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::~SoundDevice() {
  // The order is fixed: a context must not be current when it is destroyed, and a device cannot be
  // closed while it has one.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void SoundDevice::render(std::span<float> stereoSamples) {
  // OpenAL counts in frames here: 1470 floats are 735 stereo frames.
  alcRenderSamplesSOFT(static_cast<ALCdevice*>(device_), stereoSamples.data(), int(stereoSamples.size() / 2));
}

struct SoundChannel::Stream {
  struct Block {
    ALuint buffer;
    sf_count_t start;  // frames into the file
  };

  int get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
  }

  void dropPlayedBlocks() {
    // OpenAL gives buffers back in the order they were queued, so taking one from the front keeps
    // the two queues in step. A buffer can be deleted only once it is off the source.
    for (int played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      alDeleteBuffers(1, &buffer);
      queue.pop_front();
    }
  }

  // False at the end of the clip. A loop fills every block, so that a short one still queues enough.
  bool queueBlock(bool loop) {
    if (!loop && next >= file.frames()) return false;
    const sf_count_t wanted = sf_count_t(blockSeconds * file.samplerate()), start = next;
    std::vector<short> samples(wanted * file.channels());
    sf_count_t filled = 0;
    while (filled < wanted) {
      // A loop of 0.1 seconds goes round two and a half times to fill one block of 0.25.
      if (loop && next >= file.frames()) next = file.seek(0, SEEK_SET);
      const sf_count_t read = file.readf(&samples[filled * file.channels()], wanted - filled);
      // A read that yields nothing ends the filling, or a file that fails midway would keep this
      // going for ever.
      if (read <= 0) break;
      filled += read;
      next += read;
    }
    if (filled == 0) return false;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Only the filled part is handed over, so the last block of a clip is shorter, with no silence
    // after it.
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(filled * file.channels() * sizeof(short)), file.samplerate());
    alSourceQueueBuffers(source, 1, &buffer);
    queue.push_back({buffer, start});
    return true;
  }

  SndfileHandle file;
  sf_count_t next = 0;  // the frame to decode next
  ALuint source = 0;
  std::deque<Block> queue;
};

SoundChannel::SoundChannel(const AudioClip& clip, double fromSeconds)
    : stream_(std::make_unique<Stream>(SndfileHandle(clip.path))) {
  SndfileHandle& file = stream_->file;
  if (file.error()) throw Error("cannot read {}: {}", clip.path, file.strError());
  // A start beyond the end is cut to the end, where a clip that does not loop has nothing to queue
  // and is drained at once.
  stream_->next = std::min(sf_count_t(fromSeconds * file.samplerate()), file.frames());
  if (stream_->next > 0) file.seek(stream_->next, SEEK_SET);
  alGenSources(1, &stream_->source);
  // Stereo goes straight to the left and right speakers; only a mono clip is placed by its
  // position.
  alSourcei(stream_->source, AL_DIRECT_CHANNELS_SOFT, file.channels() == 2);
}

SoundChannel::~SoundChannel() {
  // The source goes first, because OpenAL refuses to delete a buffer that is still queued on one.
  alDeleteSources(1, &stream_->source);
  for (const Stream::Block& block : stream_->queue) alDeleteBuffers(1, &block.buffer);
}

void SoundChannel::update(const ChannelSettings& settings) {
  const ALuint source = stream_->source;
  // Without a position the sound sits at the listener, centred and not weakened by distance.
  const Vec3 position = settings.position.value_or(Vec3());
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSource3f(source, AL_POSITION, position.x, position.y, -position.z);  // OpenAL is right-handed

  // Read first: restarting a source that ran dry after its blocks were dropped would repeat them.
  const int state = stream_->get(AL_SOURCE_STATE);
  const bool playing = state == AL_PLAYING;
  stream_->dropPlayedBlocks();
  if (state == AL_STOPPED) alSourceRewind(source);  // or it would count new blocks as played
  while (stream_->queue.size() < queuedBlocks && stream_->queueBlock(settings.loop)) {
  }
  if (playing && settings.paused) alSourcePause(source);
  // A source that ran dry is started again here once it has new blocks; one at the end of its clip
  // has none and stays stopped.
  if (!playing && !settings.paused && !drained()) alSourcePlay(source);
}

void SoundChannel::silence() { alSourcef(stream_->source, AL_GAIN, 0); }

// This tells the end only after an update, which fills the queue; a new channel starts out empty.
bool SoundChannel::drained() const { return stream_->queue.empty(); }

double SoundChannel::time() const {
  // The offset counts from the first block still queued: a block that starts at 22050 and an
  // offset of 1000 make frame 23050.
  const sf_count_t frame =
      drained() ? stream_->next : stream_->queue.front().start + stream_->get(AL_SAMPLE_OFFSET);
  // A block of a loop can run past the end of the file, so the frame wraps: 44200 in a file of
  // 44100 is frame 100.
  return double(frame % stream_->file.frames()) / stream_->file.samplerate();
}

}  // namespace mt
