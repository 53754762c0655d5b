/*
 * Tests sound by recording the mix while the application runs frames of a sixtieth of a second,
 * then measuring pitch, loudness and peak. The fixture writes its own clips into a temporary
 * folder: a steady tone, a file whose pitch rises each second so that pitch tells the position,
 * and one that is no sound at all. Each test loads a small scene with one source or plays clips
 * directly.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sndfile.hh>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "playtest/TemporaryFolder.h"

namespace mt {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int rate = audio::Recording::rate;
constexpr float frameSeconds = 1.0f / 60;

// In Hz, from the left channel's rising zero crossings.
float pitchOf(const audio::Recording& mix) {
  // Samples alternate left and right, so steps of two stay on the left. A sine crosses upwards
  // once a period: half a second at 400 Hz gives about 200 crossings over 0.5 seconds.
  int crossings = 0;
  for (size_t i = 2; i < mix.samples.size(); i += 2)
    crossings += mix.samples[i - 2] < 0 && mix.samples[i] >= 0;
  return float(crossings) * rate / float(mix.samples.size() / 2);
}

class Audio : public testing::Test {
 protected:
  // The clips and the manifest must be on disk before the application starts.
  Audio() {
    writeClip("tone.wav", {400});
    writeClip("rising.ogg", {200, 300, 400, 500, 600, 700});
    folder.write("broken.wav", "not a sound");
    folder.write("manifest", "tone.wav\nrising.ogg\nbroken.wav\n");
    app.emplace(
        AppOptions{.dataDir = folder / "saves", .contentDir = folder.path(), .cookedDir = folder.path()});
  }

  // One second for each pitch.
  void writeClip(const fs::path& name, const std::vector<int>& pitches) {
    // One clip is Vorbis and the other plain PCM, so both kinds of file get read.
    const int format =
        name.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfileHandle file((folder / name).c_str(), SFM_WRITE, format, 1, rate);
    for (int pitch : pitches) {
      std::vector<double> samples(rate);
      for (int i = 0; i < rate; ++i) samples[i] = 0.5 * std::sin(2 * std::numbers::pi * pitch * i / rate);
      file.write(samples.data(), rate);
    }
  }

  // Replaces the scene, so a reference from an earlier call is stale afterwards. Ears is there for
  // sources that name a listener in heardFrom.
  AudioSource& load(const std::string& fields) {
    scenes::loadText("- {name: Ears}\n- {name: Speaker, AudioSource: {" + fields + "}}");
    return *findFirst<AudioSource>();
  }

  void run(float seconds) {
    // Rounds to whole frames: 0.9 seconds are 54.
    for (long frame = std::lround(seconds / frameSeconds); frame > 0; --frame) app->frame(frameSeconds);
  }

  audio::Recording record(float seconds) {
    audio::startRecording();
    run(seconds);
    return audio::stopRecording();
  }

  TemporaryFolder folder;
  std::optional<Application> app;
};

TEST_F(Audio, PitchChangesBothTheNoteAndTheLength) {
  AudioSource& source = load("clip: tone");
  EXPECT_FLOAT_EQ(source.clip->length, 1);
  for (float pitch : {0.5f, 1.0f, 2.0f}) {
    source.pitch = pitch;
    source.play();
    // Records 90% of the clip's length at this pitch, and the run below goes just past its end. At
    // pitch 2 that is 0.45 seconds of an 800 Hz note, in a clip that lasts 0.5.
    EXPECT_NEAR(pitchOf(record(0.9f / pitch)), 400 * pitch, 5);
    EXPECT_TRUE(source.isPlaying());
    run(0.15f / pitch);
    EXPECT_FALSE(source.isPlaying());
  }
}

TEST_F(Audio, VolumesMultiply) {
  AudioSource& source = load("clip: tone, loop: true, playOnStart: true");
  const float full = record(0.5f).loudness();
  // The cooker's ceilings for voices and effects count on a mono clip reaching each speaker at this gain.
  EXPECT_NEAR(full / (0.5f / std::sqrt(2.0f)), 0.6f, 0.02f);
  source.volume = 0.5f;
  audio::setVolume(0.5f);
  audio::setFade(0.8f);
  // 0.5 for the source, 0.5 for the listener and 0.8 for the fade make 0.2.
  EXPECT_NEAR(record(0.5f).loudness() / full, 0.2f, 0.01f);
  // The loop has to stop, or it would be measured together with the one-shot. The one-shot's own
  // 0.5 then halves the 0.2 to 0.1.
  source.stop();
  source.playOneShot(source.clip, 0.5f);
  EXPECT_NEAR(record(0.5f).loudness() / full, 0.1f, 0.01f);
}

TEST_F(Audio, EveryWayOfSilencingASourceIsSilent) {
  const struct {
    const char* name;
    void (*silence)(AudioSource&);
    float time;  // where the clip is afterwards
  } cases[] = {
      {"stop", [](AudioSource& source) { source.stop(); }, 0},
      {"deactivate", [](AudioSource& source) { source.object().setActive(false); }, 0},
      {"pause", [](AudioSource& source) { source.pause(); }, 0.2f},
      {"listener pause", [](AudioSource&) { audio::setPaused(true); }, 0.2f},
      {"mute", [](AudioSource& source) { source.mute = true; }, 0.7f},
      {"listener volume", [](AudioSource&) { audio::setVolume(0); }, 0.7f},
  };
  // The case that sets the listener's volume to zero has to stay last: volume outlives a scene, so
  // any case after it would be silent from the start. The listener's pause ends with the scene.
  for (const auto& [name, silence, time] : cases) {
    SCOPED_TRACE(name);
    AudioSource& source = load("clip: tone, playOnStart: true");
    // Adds a one-shot to the clip already playing, since silencing the source must silence both.
    source.playOneShot(source.clip);
    audio::startRecording();
    run(0.2f);
    silence(source);
    run(0.5f);
    audio::Recording mix = audio::stopRecording();
    EXPECT_GT(mix.peak(), 0.3f);
    // Keeps the last 0.4 of 0.7 seconds, two samples a frame. Silence was asked for at 0.2, which
    // leaves a tenth of a second for the sound to die away.
    mix.samples.erase(mix.samples.begin(), mix.samples.end() - 2 * rate * 4 / 10);
    EXPECT_LT(mix.peak(), 1e-4f);
    EXPECT_NEAR(source.time(), time, 1e-3f);
  }
}

TEST_F(Audio, AStreamIsHeardFromWhereItsTimeSays) {
  AudioSource& source = load("clip: rising");
  source.setTime(1);
  source.play();
  // Sound keeps its own time, so a game scale of zero must not hold it up. One second passes in
  // the 300 Hz part, and the recording then starts at 400.
  time::setScale(0);
  run(1);
  EXPECT_NEAR(pitchOf(record(1)), 400, 5);

  source.pause();
  // The pause must not use up the clip: playing resumes at second 3, where the pitch is 500.
  run(1);
  source.play();
  EXPECT_NEAR(pitchOf(record(1)), 500, 5);

  audio::startRecording();
  run(0.5f);
  source.setTime(0);
  run(0.5f);
  // Half a second at 600 Hz and half at 200 average 400. Sound left over from before the jump
  // would raise it.
  EXPECT_NEAR(pitchOf(audio::stopRecording()), (600 + 200) / 2, 10);
}

TEST_F(Audio, ALoopHasNoSeamAndEndsOnceSwitchedOff) {
  AudioSource& source = load("clip: tone, loop: true, playOnStart: true");
  const audio::Recording mix = record(5.5f);
  // A period is 110.25 frames, so a sample lost or added anywhere puts the wave out of step.
  constexpr size_t fourPeriods = 2 * 441;
  float worst = 0;
  // Starts half a second in, past the onset and far enough for the look back. The 5.5 seconds
  // cross five loop ends.
  for (size_t i = rate; i < mix.samples.size(); ++i) {
    worst = std::max(worst, std::abs(mix.samples[i] - mix.samples[i - fourPeriods]));
  }
  EXPECT_LT(worst, 0.002f);
  EXPECT_NEAR(pitchOf(mix), 400, 1);
  source.loop = false;
  // The clip is halfway through when looping ends, so 0.6 seconds cover the half second left.
  run(0.6f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, LeavingASceneStopsItsSourcesAndKeepsOnlyTheVolume) {
  load("clip: rising, playOnStart: true");
  audio::play("tone");
  audio::setVolume(0.5f);
  audio::setFade(0);
  audio::setPaused(true);
  EXPECT_THAT(audio::playing(), ElementsAre("tone"));
  load("");
  // The scene's own source is never listed here; what audio::play started plays on into the next
  // scene.
  EXPECT_THAT(audio::playing(), ElementsAre("tone"));
  EXPECT_EQ(audio::volume(), 0.5f);
  // Hearing anything shows that the fade of zero and the pause are both gone.
  EXPECT_GT(record(0.5f).peak(), 0.1f);
  EXPECT_FALSE(audio::paused());
  run(0.6f);
  EXPECT_THAT(audio::playing(), IsEmpty());
}

TEST_F(Audio, APlacedSoundComesFromItsSideAndFadesWithDistance) {
  AudioSource& source = load("clip: tone, loop: true, playOnStart: true, heardFrom: Ears");
  source.transform().setPosition({10, 0, 0});
  audio::Recording mix = record(0.3f);
  const float near = mix.loudness();
  // Odd samples are the right channel. The source is on the right, so what remains is only the
  // quieter left.
  for (size_t right = 1; right < mix.samples.size(); right += 2) mix.samples[right] = 0;
  EXPECT_LT(mix.loudness(), near / 3);
  source.transform().setPosition({40, 0, 0});
  // Four times as far is a quarter as loud.
  EXPECT_NEAR(record(0.3f).loudness() / near, 0.25f, 0.02f);
}

TEST_F(Audio, APileUpDoesNotClip) {
  for (int i = 0; i < 100; ++i) audio::play("tone");
  const float peak = record(0.5f).peak();
  // The mix must be held down without being muted.
  EXPECT_GT(peak, 0.5f);
  EXPECT_LE(peak, 1.0001f);
}

TEST_F(Audio, BadClipsAreErrors) {
  EXPECT_THROW(audio::play("broken"), Error);
  EXPECT_THROW(audio::play("missing"), Error);
}

}  // namespace
}  // namespace mt
