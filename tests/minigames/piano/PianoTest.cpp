/*
 * Plays the piano minigame with each kind of device and listens to the result. Pianist loads the
 * scene without its performance, so that single keys can be struck and compared with the names of
 * the clips that are ringing. Other tests record the mix and measure how strong a given pitch is
 * in it, or go through the whole performance against the clock. The rest cover the cursor, the
 * music setting, the colour of the hands and the keys that only joke.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <map>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "minigames/piano/KeyController.h"
#include "minigames/piano/PianoGameFlow.h"
#include "state/Run.h"
#include "state/records/Ririrod.h"
#include "support/bots/PianoBot.h"

namespace mt {
namespace {

using testing::ElementsAre;

// The name serves both as the name of the key's object in the scene and as the file name of its
// clip. The letter is the key on the computer keyboard that plays it.
struct Note {
  const char *name, *letter;
};

// A semitone apart, from middle C.
constexpr Note notes[] = {{"C4", "a"},  {"Cs4", "w"}, {"D4", "s"},  {"Ds4", "e"}, {"E4", "d"},  {"F4", "f"},
                          {"Fs4", "t"}, {"G4", "g"},  {"Gs4", "y"}, {"A4", "h"},  {"As4", "u"}, {"B4", "j"},
                          {"C5", "k"},  {"Cs5", "o"}, {"D5", "l"},  {"Ds5", "p"}, {"E5", ";"}};

// Measures one frequency by turning a running sum by that frequency's angle per sample and adding
// the next sample. Parts of the sound at that pitch add up, while others largely cancel. The A
// above middle C, 9 semitones up, is 440 Hz, so 0 semitones gives 440 * 2^(-9/12), about 261.6 Hz.
// Samples are read two apart, which takes one channel of each pair. The sum is not divided by the
// length, so compare only recordings of equal length. Pure silence gives exactly 0.
double strengthAt(const audio::Recording& mix, double semitonesFromMiddleC) {
  const double hertz = 440 * std::pow(2, (semitonesFromMiddleC - 9) / 12);
  const std::complex<double> turn = std::polar(1.0, 2 * pi * hertz / audio::Recording::rate);
  std::complex<double> sum;
  for (std::size_t i = 0; i < mix.samples.size(); i += 2) sum = sum * turn + double(mix.samples[i]);
  return std::abs(sum);
}

bool isMusic(const std::string& clip) { return clip.starts_with("Audio/Music/"); }

// The notes that are ringing, the oldest first.
std::vector<std::string> ringing() {
  std::vector<std::string> names;
  for (const std::string& clip : audio::playing()) {
    if (clip.starts_with("Audio/SFX/Piano/")) names.push_back(clip.substr(clip.rfind('/') + 1));
  }
  return names;
}

// Aims at the letter painted on the key and not at the origin of the key's own object.
Vec2 spotOn(const char* key) {
  return Camera::main()->worldToScreen(findObject(key)->descendant("Letter")->transform().position());
}

// Has the piano to itself, with the performance called off.
class Pianist : public MinigameBot {
 public:
  explicit Pianist(Device device) : MinigameBot(device) {
    // The order matters: the flow object can be fetched only once the scene is loaded, and its
    // sequences are stopped after the dialog has been read.
    run("scene Piano");
    readDialog();
    the<PianoGameFlow>().stopSequences();
    wait(2);
  }

  // Presses or releases one key in the manner of the device. For mouse and touch the release
  // ignores the note and lets go of whatever is held, so with those devices strike one note at a
  // time.
  void strike(const Note& note, bool down) {
    if (device == Device::Keys) return holdKey(note.letter, down);
    if (device == Device::Pad) return squeeze(*findObject(note.name)->get<KeyController>(), down);
    if (!down) return hold(false);
    device == Device::Touch ? holdFinger(spotOn(note.name)) : holdMouse(spotOn(note.name));
  }

 private:
  // Steers the hand by feedback. The stick's deflection stands for a place and not for a speed, so
  // corrections add up in "push": a gap of 1 adds 0.4, and once the gap is 0 the stick stays where
  // it is. Pushing the stick down by 1 selects the black keys. Releasing lets go of the trigger
  // alone and leaves the hand in place.
  void squeeze(const KeyController& key, bool down) {
    const std::string side = key.lefty ? "left" : "right";
    if (down) {
      stick(side + "y", key.blackKey ? -1 : 0);
      float push = 0;
      for (int look = 0; look < 8; ++look) {
        const float gap = key.transform().position().x - findObject("hand " + side)->transform().position().x;
        // The first look only centres the stick and waits. The gap measured before that would
        // still belong to the previous key.
        if (look > 0) push = std::clamp(push + gap / 2.5f, -1.f, 1.f);
        stick(side + "x", push);
        wait(0.4f);
      }
    }
    stick(side + "trigger", down);
  }
};

class PianoOn : public testing::TestWithParam<Device> {};
INSTANTIATE_TEST_SUITE_P(, PianoOn, testing::ValuesIn(everyDevice), testing::PrintToStringParamName());

TEST_P(PianoOn, EveryKeySoundsItsOwnNoteOnceFromAShortPress) {
  Pianist bot(GetParam());
  for (std::size_t i = 0; i < std::size(notes); ++i) {
    // 5 and 17 share no factor, so each of the 17 notes comes up exactly once: C4, F4, As4, Ds5,
    // Ds4 and so on.
    const Note& note = notes[i * 5 % std::size(notes)];  // in leaps, which cross other keys
    bot.strike(note, true);
    bot.wait(0.07f);
    bot.strike(note, false);
    bot.wait(0.4f);
    // Exactly one name means that the note did not sound twice and that no neighbour was touched
    // on the way. The wait afterwards lets it die away before the next key is checked.
    EXPECT_THAT(ringing(), ElementsAre(note.name));
    bot.wait(1);
  }
}

TEST(PianoPause, LetsTheCursorLeaveTheWindow) {
  MinigameBot bot(Device::Mouse);
  bot.enterFromStory("Piano", "ZazeveDate2");
  bot.readDialog();
  // The cursor is confined only some time after the dialog, so pausing earlier would prove
  // nothing.
  bot.until([] { return cursor::lock() == cursor::Lock::Confined; });
  bot.run("key Escape\nwait 1");
  EXPECT_EQ(cursor::lock(), cursor::Lock::None);
  bot.run("click Resume\nwait 1");
  EXPECT_EQ(cursor::lock(), cursor::Lock::Confined);
}

TEST_P(PianoOn, ThePerformanceEarnsTheTopRankAndTheDateGoesOn) {
  MinigameBot bot(GetParam());
  bot.enterFromStory("Piano", "ZazeveDate2");
  bot.readDialog();
  // Taken after the dialog, so the time spent reading it does not count.
  const float begun = time::now();
  bot.until("text \"PIANO SOLO\"");
  EXPECT_NEAR(time::now() - begun, 10.6f + 48, 0.3f);
  EXPECT_EQ(cursor::lock(), cursor::Lock::Confined);
  // The solo comes 58.6 seconds after the dialog with the tape at 52.5, so the tape starts about
  // 6.1 seconds in. A drift between the tape and the sequence of events would show here.
  EXPECT_NEAR(bot.the<PianoGameFlow>().beatBossaNova->time(), 52.5f,
              0.15f);  // bar 27, where the tune drops out
  bot.until("text BRAVO");
  bot.until([&] { return bot.ranked(); });
  EXPECT_NEAR(time::now() - begun, 20.6f + 64, 0.3f);
  EXPECT_EQ(cursor::lock(), cursor::Lock::None);
  EXPECT_TRUE(bot.readRank().top);
  bot.returnToStory("ZazeveDate2");
}

TEST(Piano, TheDatesMusicGivesWayToTheTape) {
  MinigameBot bot(Device::Mouse);
  bot.run("scene ZazeveDate2");
  // Music has to be playing in the date first, or there would be nothing to give way.
  bot.readUntil([] { return std::ranges::any_of(audio::playing(), isMusic); });
  bot.enterFromStory("Piano", "ZazeveDate2");
  bot.readDialog();
  bot.wait(12);
  EXPECT_THAT(audio::playing(), ElementsAre("Audio/Music/Piano"));
}

TEST(Piano, AReplayReturnsToTheMenu) {
  MinigameBot bot(Device::Pad);
  bot.enterFromMenu("Piano");
  playPiano(bot);
  EXPECT_EQ(bot.readRank().index, 4);
  bot.returnToMenu();
}

TEST(Piano, TheMixHasEachKeyAtItsPitch) {
  Pianist bot(Device::Keys);
  for (int semitone = 0; semitone < int(std::size(notes)); ++semitone) {
    // The recording starts before the key goes down, so the mix includes the beginning of the
    // note.
    audio::startRecording();
    bot.strike(notes[semitone], true);
    bot.wait(0.6f);
    const audio::Recording mix = audio::stopRecording();
    // The key must be twice as strong at its own pitch as at a whole semitone or just 0.3 of one
    // to either side, which also catches a slight detuning.
    for (const double off : {-1.0, -0.3, 0.3, 1.0})
      EXPECT_GT(strengthAt(mix, semitone), 2 * strengthAt(mix, semitone + off)) << notes[semitone].name;
    bot.strike(notes[semitone], false);
    // A note that still rang would end up in the next key's recording.
    bot.wait(0.7f);
  }
}

TEST(Piano, TheTapeIsInTuneWithTheWhiteKeys) {
  Pianist bot(Device::Keys);
  bot.the<PianoGameFlow>().beatBossaNova->play();
  double white = 0, flat = 0, sharp = 0;
  // Forty slices make ten seconds of tape. A tune does not sound each white key in any one slice,
  // so the strengths are summed and compared with the pitches a quarter tone below and above.
  for (int slice = 0; slice < 40; ++slice) {
    audio::startRecording();
    bot.wait(0.25f);
    const audio::Recording mix = audio::stopRecording();
    for (const int semitone : {0, 2, 4, 5, 7, 9, 11}) {
      white += strengthAt(mix, semitone);
      flat += strengthAt(mix, semitone - 0.5);
      sharp += strengthAt(mix, semitone + 0.5);
    }
  }
  EXPECT_GT(white, 2 * std::max(flat, sharp));
}

TEST(Piano, AWhiteKeyCanFollowAHeldBlackOneWhereverTheMouseLies) {
  Pianist bot(Device::Keys);
  // The mouse rests on G4 without being pressed, and G4 must not turn up among the ringing notes.
  bot.point(spotOn("G4"));
  bot.run("hold key w \n wait 0.2 \n hold key d \n wait 0.2");
  EXPECT_THAT(ringing(), ElementsAre("Cs4", "E4"));
}

TEST(Piano, ASecondFingerPlaysOnAfterTheFirstHasLifted) {
  Pianist bot(Device::Touch);
  bot.holdFinger(spotOn("C4"), 0);
  bot.wait(0.1f);
  bot.holdFinger(spotOn("C5"), 1);
  bot.wait(0.1f);
  bot.releaseFinger(0);
  // Finger 1 is still down, so this slides it from C5 to D5. C4 is expected in the list as well,
  // since it is still ringing after its finger has lifted.
  bot.holdFinger(spotOn("D5"), 1);
  bot.wait(0.1f);
  EXPECT_THAT(ringing(), ElementsAre("C4", "C5", "D5"));
}

TEST(Piano, BothHandsWearThePlayersSkin) {
  MinigameBot bot(Device::Keys);
  // Set before the scene is loaded, so that the hands find the colour when they appear.
  currentRun::dad().partArray = {{"slim", "bod", PartDTO::ColorToArray(colors::teal)}};
  bot.run("scene Piano \n wait 0.5");
  for (const char* hand : {"hand left", "hand right"}) {
    const Object& skin = findObject(hand)->transform().children().at(0)->object();
    EXPECT_EQ(skin.get<Renderer>()->material->color(), colors::teal) << hand;
  }
}

TEST(Piano, JokeKeysAnswerAboutOnePressInFive) {
  Pianist bot(Device::Keys);
  std::map<std::string, int> heard;
  const Subscription listening =
      log::written.subscribe([&](log::Level, const std::string& line) { ++heard[line]; });
  // The letters r and i play no note: on the keyboard they lie where the piano has no black key,
  // between E4 and F4 and between B4 and C5.
  for (int press = 0; press < 100; ++press)
    bot.run("hold key r \n hold key i \n wait 0.1 \n release key r \n release key i \n wait 0.1");
  // A hundred presses at one in five give 20 on average with a standard deviation of 4, so a
  // margin of 12 is three deviations and seldom fails by chance.
  EXPECT_NEAR(heard["play woof"], 20, 12);
  EXPECT_NEAR(heard["play meow"], 20, 12);
  EXPECT_EQ(heard["play note"], 0);
}

TEST(Piano, TheTapeIsSilentWhileTheMusicIsOffButKeepsItsPlace) {
  MinigameBot bot(Device::Keys);
  preferences::setInt("Music", 0);
  bot.enterFromMenu("Piano");
  bot.readDialog();
  bot.wait(12);
  const auto loudness = [&] {
    audio::startRecording();
    bot.wait(1);
    return strengthAt(audio::stopRecording(), 0);
  };
  EXPECT_EQ(loudness(), 0);
  preferences::setInt("Music", 1);
  EXPECT_GT(loudness(), 0);
  // About 14 seconds have passed since the dialog. A tape that had started only when the music was
  // switched on would stand near 1 second.
  EXPECT_GT(bot.the<PianoGameFlow>().beatBossaNova->time(), 7);
}

}  // namespace
}  // namespace mt
