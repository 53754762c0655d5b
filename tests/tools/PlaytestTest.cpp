/*
 * Tests the playtest script commands, both in this process through a Driver and from outside by
 * running the playtest program. The fixture fills a temporary content folder with a few of the
 * game's own files and three small scenes. In-process scripts press the buttons of the Shop scene,
 * whose clicks reach TestTill, and then read the till's fields back. The program does not have
 * TestTill, so its passing scripts use the Yard scene, and Shop serves there as a scene that fails
 * to load cleanly.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "engine/scene/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "playtest/Driver.h"
#include "playtest/TemporaryFolder.h"

namespace mt {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

// Counts what the player does to it.
class TestTill : public Component {
 public:
  static void describe(Type<TestTill>& type) {
    type.field("total", &TestTill::total)
        .field("prices", &TestTill::prices)
        .method("Add", &TestTill::Add)
        .method("Jam", &TestTill::Jam)
        .method("Close", &TestTill::Close);
  }

  // Saves every change, so the total outlives the component: after Add 4 and `restart`, a new till
  // reads 4 back.
  void Add(int amount) { preferences::setInt("total", total += amount); }
  // An error in the log is enough to fail the script line that caused it, unless the script allows
  // it first.
  void Jam() { log::error("the drawer is jammed"); }
  void Close() { app::quit(); }

  int total = preferences::getInt("total");
  // A map of lists lets a path go through a key and then an index, as prices.saw.1 does.
  OrderedMap<std::vector<float>> prices;
};

REGISTER_COMPONENT(TestTill);

namespace {

// Pay is selected from the start, so a key or pad button presses it without pointing. Far lies off
// the screen. Cover hides the buttons once a script activates it. The heading and Pay show the
// same words, one of them with tags, and the # in No #1 would begin a comment in a script if it
// were not quoted.
constexpr const char* shop = R"(
- {name: Till, TestTill: {prices: {saw: [0.1, 2]}}}
- use: ui/Canvas
  children:
    - {use: ui/Label, UiRect: {at: [0, 400]}, Text: {text: Pay up}}
    - {use: ui/Button, name: Pay, Button: {onClick: [Till.Add 1], autoSelect: true}, set: {Label.Text.text: <b>Pay</b> up}}
    - {use: ui/Button, name: Far, UiRect: {at: [5000, 0]}, Button: {onClick: [Till.Add 100]}, set: {Label.Text.text: Far}}
    - {use: ui/Button, name: Quit, UiRect: {at: [0, -300]}, Button: {onClick: [Till.Close]}, set: {Label.Text.text: "No #1"}}
    - {name: Cover, active: false, Image: {color: coral}}
)";

// A small content folder of its own, with the game's controls.
class PlaytestTest : public testing::Test {
 protected:
  PlaytestTest() {
    // This Driver lives only for this statement, to tell where the game's content is.
    const fs::path content = Driver({.scene = ""}).options().contentDir;
    for (const char* file : {"text/actions.yaml", "templates/ui/Canvas.yaml", "templates/ui/Button.yaml",
                             "templates/ui/Label.yaml"}) {
      write(file, files::read(content / file));
    }
    write("scenes/Shop.yaml", shop);
    write("scenes/Yard.yaml", "[{name: Gate}]");
    write("scenes/Blank.yaml", "[]");
  }

  void write(const std::string& file, const std::string& text) { folder.write(file, text); }

  DriverOptions options() const { return {.scene = "Shop", .contentDir = folder.path()}; }

  // Runs the program, which does not know TestTill. Gives its exit status and keeps what it printed.
  int playtest(const std::string& arguments, const std::string& script = "") {
    write("script", script);
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "playtest";
    // The shell changes into the folder first, so the content, the script and both outputs have
    // relative names. The script arrives on standard input.
    const std::string command = fmt::format("cd '{}' && '{}' --content . {} <script >out 2>err",
                                            folder.path(), program.string(), arguments);
    const int status = std::system(command.c_str());
    out = files::read(folder / "out");
    err = files::read(folder / "err");
    // system() gives a wait status, in which an exit code of 1 is 256, so it is unpacked before a
    // test compares it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TemporaryFolder folder;
  std::string out, err;
};

TEST_F(PlaytestTest, EveryDevicePressesAButtonUnlessItIsCovered) {
  Driver game(options());
  // The two clicks, the tap, the key, the pad and the finger's hold and release add 1 each, which
  // makes 6. The drag lets go away from the button and adds nothing, nor does the click under the
  // active Cover.
  game.run(R"(
    click "Pay up"   # the button, not the heading's "same" words
    tap Canvas/Pay
    click 0.5 0.5
    key Return
    pad a
    hold finger "Pay"
    release finger
    drag mouse Pay 0.9 0.9
    expect TestTill.total == 6
    set Transform@Cover.active true
    click "Pay up"
    expect TestTill.total == 6
  )");
}

TEST_F(PlaytestTest, FieldsAreReadAndWrittenDeepDown) {
  Driver game(options());
  // A missing map key only makes the comparison false, so `not` accepts it. The output is 3 from
  // the changed price, 4 from the total kept over the restart, then the texts, without their tags
  // and without Far.
  EXPECT_EQ(game.run(R"(
    expect TestTill.prices.saw.0 == 0.1
    expect not TestTill.prices.axe.0 == 0.1
    set TestTill@Till.prices.saw.1 3
    call TestTill.Add 4
    get TestTill.prices.saw.1
    restart
    get TestTill.total
    expect text "No #1"
    texts
    scene Yard
    expect scene Yard
  )"),
            "3\n4\nPay up\nPay up\nNo #1\n");
  EXPECT_THAT(game.run("tree"), AllOf(HasSubstr("[TransitionManager]\n"), testing::EndsWith("\nGate\n")));
}

TEST_F(PlaytestTest, ALineThatDoesNotHoldNamesItselfAndTheScreen) {
  // Each pair is a line that must fail and part of the reason it must give. Misspelt names fail
  // even after `not`; otherwise a typing error would make such a line pass for ever.
  const std::pair<const char*, const char*> cases[] = {
      {"expect TestTill.total == 1", "it is 0"},
      {"until text \"Far\" within 0.5", "not so after 0.5 s"},
      {"expect not scene Shop", "not so"},
      {"expect not scene Shpo", "Shop"},
      {"expect not TestTill.totl == 1", "total"},
      {"expect log \"never said\"", "not so"},
      {"expect overflow", "not so"},
      {"click Far", "on the screen"},
      {"click 2 0.5", "fractions"},
      {"call TestTill.Jam", "the drawer is jammed"},
      {"wiat 1", "wait"},
      {"wait 1 2", "unexpected 2"},
      {"key", "ends too soon"},
  };
  // All the lines share this Driver, so a failed line must leave the game fit for the next one.
  Driver game(options());
  for (const auto& [line, reason] : cases) {
    // The harmless first line puts the tested one second, which shop.play:2 then checks.
    EXPECT_THAT([&] { game.run(std::string("wait 0\n") + line, "shop.play"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("shop.play:2: "), HasSubstr(reason),
                                           HasSubstr("scene: Shop"), HasSubstr("Pay up"))))
        << line;
  }
  game.run("allow jammed \n call TestTill.Jam \n expect log \"is jammed\"");
  game.run("set Text@Pay/Label.shrinkTo 0 \n set Text@Pay/Label.size 400 \n expect overflow");
}

TEST_F(PlaytestTest, TheMonkeyIsRepeatableAndLetsGoOfEverything) {
  const auto total = [&] {
    Driver game(options());
    game.run("monkey all 30");
    EXPECT_FALSE(input::anyKey());
    EXPECT_EQ(input::axis("Horizontal"), 0);
    game.until("quitting");
    return game.get("TestTill.total").asInt();
  };
  const int first = total();
  // Without this, a monkey that never pressed Pay would pass the comparison below.
  EXPECT_GT(first, 0);
  // The till starts from its saved total, so equal results also need each Driver to begin without
  // the preferences of the last.
  EXPECT_EQ(total(), first);
}

TEST_F(PlaytestTest, PicturesSoundAndTimingsAreRecorded) {
  Driver game(options());
  const std::string printed = game.run(fmt::format(R"(
    resize 320x200
    set Transform@Cover.active true
    shot {0}/shots/cover.png
    sound {0}/mix.wav 0.5
    bench 0.1
    pace wait 2)",
                                                   folder.path()));
  const Bitmap picture = readPng(folder / "shots/cover.png");
  EXPECT_EQ(picture.width, 320);
  EXPECT_EQ(picture.at(160, 100), Pixel::from(colors::coral));
  EXPECT_GT(fs::file_size(folder / "mix.wav"), 80'000u);
  // The whole output has to match, so the commands before `bench` must print nothing. Measured
  // times vary and are left open, but the time played is exact.
  EXPECT_THAT(printed,
              testing::MatchesRegex("logic_p99_ms=.* draw_p50_ms=.* draw_p99_ms=.* load_ms=.* peak_mb=.*\n"
                                    "played_s=2.0 took_s=.* times_real_time=.*\n"));
}

TEST_F(PlaytestTest, TheProgramsStatusAndOutputFollowTheScript) {
  // `app quit` ends the script, so its last line, which would fail in Yard, is not reached.
  EXPECT_EQ(playtest("--scene Yard -", "tree\napp quit\nexpect scene Shop"), 0) << err;
  EXPECT_EQ(out + err, "Gate\n");
  EXPECT_EQ(playtest("--scene Yard -", "expect scene Shop"), 1);
  EXPECT_THAT(err, HasSubstr("-:1: expect scene Shop"));
  // The script is empty, so the status can only come from loading Shop with its unknown TestTill.
  EXPECT_EQ(playtest("--scene Shop -"), 1) << "an error in the first frame counts";
  EXPECT_EQ(playtest("--list scenes"), 0);
  EXPECT_EQ(out, "Blank\nShop\nYard\n");
}

TEST_F(PlaytestTest, LintReportsEveryBrokenFile) {
  // Wave goes to a state it lacks, Nod scales a Head that Doll lacks, Sign holds a character that
  // no font has, and Flip names an unknown font.
  write("animations/Wave.yaml", "states:\n  Up: {to: Down}");
  write("animations/Nod.yaml", "states:\n  Up:\n    keys: {Head.scale: 2}");
  write("templates/Doll.yaml", "{name: Doll, Animator: {animation: Nod}}");
  write("templates/Sign.yaml", "name: Sign\nText: {text: Open \U00013000}\nAnimator: {animation: Flip}");
  write("animations/Flip.yaml", "states:\n  Up:\n    keys: {font: {1: curly}}");
  EXPECT_EQ(playtest("--lint"), 1);
  EXPECT_THAT(out, AllOf(HasSubstr("Shop.yaml:2: "), HasSubstr("Wave.yaml:2: "), HasSubstr("Nod.yaml:3: "),
                         HasSubstr("Flip.yaml:3: "), HasSubstr("Sign.yaml:2: no font")));

  // Doll and Sign have to go with the animations because they name them.
  for (const char* broken : {"animations", "templates/Doll.yaml", "templates/Sign.yaml", "scenes/Shop.yaml"})
    fs::remove_all(folder / broken);
  EXPECT_EQ(playtest("--lint"), 0) << out;
  EXPECT_EQ(playtest("--list placed"), 0);
  EXPECT_THAT(out, AllOf(HasSubstr("Button\n"), testing::Not(HasSubstr("Animator"))));
}

}  // namespace
}  // namespace mt
