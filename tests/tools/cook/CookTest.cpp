/*
 * Runs the cook program as a child process on small content folders and checks the pictures,
 * sounds, manifest and messages it leaves. A test writes sources through the fixture, calls
 * cook(), and looks into the data folder. Content, data and cache stay in place between the calls
 * of one test, so a later cook() sees only what changed since the one before, and the order of
 * steps matters. The last test stands apart: it measures the sounds cooked for the game itself.
 */
#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sndfile.hh>
#include <sstream>

#include "playtest/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();

// A missing file gives an empty string, so it shows up as a failed comparison.
std::string contentsOf(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file).rdbuf();
  return bytes.str();
}

struct Sound {
  explicit Sound(const fs::path& path) : file(path.c_str()), samples(file.frames() * file.channels()) {
    file.read(samples.data(), std::ssize(samples));
  }
  double seconds() const { return double(file.frames()) / file.samplerate(); }
  // Of the first `count` samples.
  float peak(size_t count = SIZE_MAX) const {
    // The greatest distance from zero is at the lowest or the highest sample: -0.4 and 0.3 give
    // 0.4.
    const auto [low, high] =
        std::minmax_element(samples.data(), samples.data() + std::min(count, samples.size()));
    return std::max(-*low, *high);
  }

  // Has to stay before `samples`, whose size is taken from it during construction.
  SndfileHandle file;
  std::vector<float> samples;
};

class Cook : public testing::Test {
 protected:
  void write(const fs::path& name, const std::string& text) { folder.write("content" / name, text); }

  // What it printed.
  std::string cook(bool succeeds = true) {
    // MT_COOK_CACHE is set for this command alone, which keeps out a value from the tester's own
    // environment.
    const std::string command = "cd '" + folder.path() + "' && MT_COOK_CACHE= '" +
                                (programs / "cook").string() + "' content data cache >printed 2>&1";
    const bool succeeded = std::system(command.c_str()) == 0;
    const std::string printed = contentsOf(folder / "printed");
    EXPECT_EQ(succeeded, succeeds) << printed;
    return printed;
  }

  // 0xAARRGGBB
  uint32_t middlePixel(const std::string& name) {
    png_image image{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_file(&image, (data / name).c_str()));
    // Bytes in the order blue, green, red, alpha read as 0xAARRGGBB on a little-endian machine, so
    // opaque red is 0xffff0000.
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(image.width * image.height);
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    return pixels.at(image.height / 2 * image.width + image.width / 2);
  }

  mt::TemporaryFolder folder;
  const fs::path data = folder / "data";
};

TEST_F(Cook, SpritesAreTrimmedUnlessSlicedOrTiled) {
  // In `plain`, the rectangle's left edge is at pixel 20 at scale 2, or 19 with one pixel of
  // margin. Its lower edge is at pixel 30 of 100, which leaves 70 below it, or 69 with the margin.
  // The other two keep their full area, so their offsets are 0.
  write("art/a.sheet.svg", R"(<svg><defs><rect id="r" x="10" y="5" width="20" height="10"/></defs>
    <symbol id="plain" viewBox="0 0 100 50" data-scale="2" data-pivot="0.5 0"><use href="#r"/></symbol>
    <symbol id="sliced" viewBox="0 0 100 50" data-border="1 2 3 4"><use href="#r"/></symbol>
    <symbol id="tiled" viewBox="0 0 100 50" data-tile="1"><use href="#r"/></symbol></svg>)");
  cook();
  // The layout is looked for among the raw bytes of the PNG, so it has to be stored there
  // uncompressed.
  EXPECT_THAT(contentsOf(data / "Image/a/plain.png"), HasSubstr("100 50 2 19 69 0 0 0 0 0.5 0"));
  EXPECT_THAT(contentsOf(data / "Image/a/sliced.png"), HasSubstr("100 50 1 0 0 1 2 3 4 0.5 0.5"));
  EXPECT_THAT(contentsOf(data / "Image/a/tiled.png"), HasSubstr("100 50 1 0 0 0 0 0 0 0.5 0.5"));
}

TEST_F(Cook, OnlyWhatAChangeReachesIsCookedAgain) {
  const auto paint = [&](const std::string& colour) {
    write("art/kit/paints.svg",
          "<svg><linearGradient id='x'><stop stop-color='" + colour + "'/></linearGradient></svg>");
  };
  paint("red");
  // The raw string needs a delimiter because the text itself holds a parenthesis followed by a
  // quote. The id x occurs in all three files, so the cook must keep them apart.
  write("art/kit/props.svg",
        R"svg(<svg><rect id="x" width="8" height="8" fill="url(kit/paints.svg#x)"/></svg>)svg");
  write("art/user.svg", R"(<svg viewBox="0 0 8 8"><g id="x"/><use href="kit/props.svg#x"/></svg>)");
  write("art/old/other.svg", R"(<svg viewBox="0 0 8 8"/>)");
  // Files under kit give no pictures of their own, so only user and other count.
  EXPECT_THAT(cook(), HasSubstr("2 made"));
  EXPECT_EQ(middlePixel("Image/user.png"), 0xffff0000);
  EXPECT_EQ(cook(), "");

  paint("blue");
  // user.svg reaches paints.svg only through props.svg and still has to be made again; other.svg
  // does not.
  EXPECT_THAT(cook(), HasSubstr("1 made, 0 from the cache"));
  EXPECT_EQ(middlePixel("Image/user.png"), 0xff0000ff);

  fs::remove(data / "Image/user.png");
  EXPECT_THAT(cook(), HasSubstr("0 made, 1 from the cache"));

  fs::remove(folder / "content/art/old/other.svg");
  cook();
  EXPECT_EQ(contentsOf(data / "manifest"), "Image/user.png\n");
  EXPECT_FALSE(fs::exists(data / "Image/old"));
}

TEST_F(Cook, ADrawingMayBorrowASymbolOfASheet) {
  write("art/Paints.sheet.svg",
        R"(<svg viewBox="0 0 8 8"><symbol id="red"><rect width="8" height="8" fill="red"/></symbol></svg>)");
  write("art/user.svg", R"(<svg viewBox="0 0 8 8"><use href="Paints.sheet.svg#red"/></svg>)");
  cook();
  EXPECT_EQ(middlePixel("Image/Paints/red.png"), 0xffff0000);
  EXPECT_EQ(middlePixel("Image/user.png"), 0xffff0000);
}

TEST_F(Cook, ATuneLoopsAtItsWrittenLengthWithItsTailAtTheStart) {
  // The first bar is 4 beats at 120 a minute, 2 seconds, and the second 4 beats at 60, 4 seconds:
  // 6 in all. The only note is the last beat, so it rings on past the end.
  const std::string head = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n", notes = "z4|\nQ:1/4=60\nz3 C|\n";
  write("audio/Music/Loop.abc", head + notes);
  write("audio/Music/Once.abc", head + "%%cook once\n" + notes);
  cook();
  const Sound loop(data / "Audio/Music/Loop.ogg"), once(data / "Audio/Music/Once.ogg");
  EXPECT_NEAR(loop.seconds(), 6, 0.001);
  // The tune begins with rests, so sound here can only be the end of the note, folded back to the
  // start.
  EXPECT_GT(loop.peak(4000), 0.01f);
  EXPECT_GT(once.seconds(), 6);
  EXPECT_LT(once.peak(4000), 0.001f);
}

TEST_F(Cook, ARecipeHasItsPitchAndTiming) {
  write("audio/SFX/a.yaml", "beep: {sine: A4, time: 1, hold: 1, steps: [0, 12], every: 1}");
  cook();
  const Sound beep(data / "Audio/SFX/beep.wav");
  EXPECT_NEAR(beep.seconds(), 2, 0.02);
  const auto cyclesInHalfASecond = [&](int start) {
    int cycles = 0;
    // Counts each rise through zero, one a cycle, over half a second at 44100 samples a second. So
    // 440 Hz gives 220, and 12 semitones higher gives 440; a cycle cut at the edge may shift this
    // by 1.
    for (int i = start; i < start + 22050; ++i) cycles += beep.samples[i] < 0 && beep.samples[i + 1] >= 0;
    return cycles;
  };
  EXPECT_NEAR(cyclesInHalfASecond(1000), 220, 1);
  EXPECT_NEAR(cyclesInHalfASecond(45000), 440, 1);
}

TEST_F(Cook, EveryFaultIsReportedWithItsLineAndTheRestIsStillCooked) {
  // Each message directly follows its file's name, so the line number is checked too. Ragged.abc
  // has eight lines and is faulted at 9, since a voice is known to be short only when the text
  // ends.
  const struct {
    const char *file, *text, *message;
  } faults[] = {
      {"art/torn.svg", "<svg>\n<g></svg>", ":2: Start-end tags mismatch"},
      {"art/sizeless.svg", "<svg/>", ":1: a drawing needs a viewBox"},
      {"art/kitless.svg", "<svg viewBox='0 0 8 8'>\n<use href='kit/no.svg#a'/></svg>",
       ":2: there is no kit/no.svg"},
      {"art/sheetless.svg", "<svg viewBox='0 0 8 8'>\n<use href='No.sheet.svg#a'/></svg>",
       ":2: there is no No.sheet.svg"},
      {"art/typo.svg", "<svg viewBox='0 0 8 8'><g id='a'/>\n\n<use href='#b'/></svg>",
       ":3: '#b' names nothing; the ids are: a"},
      {"audio/SFX/a.yaml", "fine: {sine: 440}\nodd: {sine: 440, tmie: 1}", ":2: unknown key 'tmie'"},
      {"audio/SFX/b.yaml", "fine: {sine: 220}", ":1: Audio/SFX/fine.wav is already made by"},
      {"audio/SFX/c.yaml", "../../out: {sine: 220}", ":1: 'Audio/SFX/../../out.wav' cannot be"},
      {"audio/SFX/d.yaml", "\nhush: {sine: 220, gain: 0}", ":2: the result is silent"},
      {"audio/Music/Short.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC4|C4|\nC3|C4|C4|\n", ":6: Track 0 Bar 2 has 3"},
      {"audio/Music/Ragged.abc", "X:1\nM:4/4\nL:1/4\nK:C\nV:1\nC4|C4|\nV:2\nC4|\n", ":9: Track 2 is"},
      {"audio/voices.yaml", "voices: {Al: {pitch: 90, barks: {hi: glad}}}\nmoods: {glad: {takes: xa .2 0}}",
       ":2: 'xa .2 0' is not sounds"},
  };
  for (const auto& fault : faults) write(fault.file, fault.text);
  // Cooks twice and looks at the second output, so a fault must be reported again and not be taken
  // as done.
  cook(false);
  const std::string printed = cook(false);
  for (const auto& fault : faults) EXPECT_THAT(printed, HasSubstr(std::string(fault.file) + fault.message));
  EXPECT_EQ(contentsOf(data / "manifest"), "Audio/SFX/fine.wav\n");
}

TEST(CookedSound, EveryClipIsAudibleAndLeavesHeadroom) {
  int clips = 0;
  for (const fs::path& path : fs::recursive_directory_iterator(programs / "../data/Audio")) {
    if (fs::is_directory(path)) continue;
    const float peak = Sound(path).peak();
    EXPECT_GT(peak, 0.02f) << path;
    EXPECT_LT(peak, path.extension() == ".ogg" ? 0.34f : 0.551f) << path;
    ++clips;
  }
  // An empty folder would otherwise pass without a single check.
  EXPECT_GT(clips, 0);
}

}  // namespace
