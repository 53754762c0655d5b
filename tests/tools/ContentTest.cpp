/*
 * Runs the content linter over the real content, which must give no messages, and over copies with
 * known faults, which must give exactly the expected ones. The copies are made in a temporary
 * folder, where each test adds its own stories or scenes before the Driver opens it. Faulty
 * stories are made by replacing text in one sound date, and a cramped label by enlarging one text
 * size of a sound sign.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Strings.h"
#include "playtest/Driver.h"
#include "playtest/Lint.h"
#include "playtest/TemporaryFolder.h"

namespace mt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// An empty list is the only pass, so one message about any shipped story or scene fails this test.
TEST(Content, TheLinterFindsNothing) {
  Driver game({.scene = ""});
  game.allow("");  // the linter reports logged errors itself
  EXPECT_THAT(Lint::checkEverything(game), testing::IsEmpty());
}

// A sound little date, which each case below breaks in one place.
constexpr const char* date = R"(== START
AddDadMinMax Vorov min=0 max=15
view pier
show Vorov at Right
Vorov: Hello.
* Go. -> GOOD
* Stay. -> BAD

== GOOD
AddZidod Vorov
Vorov: Good.
AddDad Vorov
load ScoreScreen

== BAD
AddNad Vorov
Vorov: Bad.
load ScoreScreen
)";

struct Fault {
  const char* line;
  const char* becomes;
  const char* reported;  // "LINE: message"
};

// One story each, since a name that is not known stops the reading of its file.
const Fault faults[] = {
    {"view pier", "view nowhere", "3: unknown view \"nowhere\""},
    {"view pier", "music NoSuchTune", "3: unknown AudioClip \"Audio/Music/NoSuchTune\""},
    {"show Vorov at Right", "show Nobody at Right", "4: unknown character \"Nobody\""},
    {"Vorov: Hello.", "Vorov (flabbergasted): Hello.", "5: unknown expression of Vorov \"flabbergasted\""},
    {"Vorov: Hello.", "Vorov: Hello, {$stranger}.", "5: unknown variable \"stranger\""},
    {"AddNad Vorov", "call Ghost.Haunt", "16: unknown object \"Ghost\""},
    {"AddNad Vorov", "AddNad Vorov pointz=3", "16: unknown field of AddNad \"pointz\""},
    {"AddNad Vorov", "AddNadd Vorov", "16: unknown command \"AddNadd\""},
    {"-> BAD", "-> NOWHERE", "7: unknown block \"NOWHERE\""},
    {"Bad.\nload ScoreScreen", "Bad.\nload NoSuchScene", "18: unknown scene \"NoSuchScene\""},
    {"== BAD", "== LOST\nVorov: Lost.\nstop\n\n== BAD", "15: nothing reaches this block"},
    {"load ScoreScreen\n\n== BAD", "\n== BAD", "9: a path ends in this block with nowhere to go"},
    {"AddDad Vorov\nload ScoreScreen", "AddDad Vorov\n* Orphan. -> BAD", "13: a choice needs a line"},
    {"* Stay. -> BAD", "* Stay. -> BAD\n* A. -> BAD\n* B. -> BAD\n* C. -> BAD", "10: one choice too many"},
    {"max=15", "max=20", "2: the true range is min=0 max=15"},
    {"Bad.",
     "Bad, and on and on, and on and on and on and on and on and on and on and on and on and on and on and "
     "on and on and on and on and on and on and on and on and on and on and on and on and on and on and on "
     "and on and on and on and on and on and on and on and on and on and on and on and on and on and on.",
     "17: this does not fit its box at the largest text size"},
    {"* Go.",
     "* Go, go, go, go, go, go, go, go, go, go, go, go, go, go, go, go, go, go, go, go, go, go, go, go, "
     "go, go, go, go, go, go, go, go, go, go, go, go, go, go, go.",
     "6: this does not fit its box at the largest text size"},
    {"Bad.", "Bad \U00013000.", "17: no font has the character \U00013000"},
};

TEST(Content, TheLinterFindsEveryFaultInAStory) {
  TemporaryFolder content;
  // The broken stories need the real views, characters and scenes around them, so that each has
  // only its own fault. Working on a copy leaves the source folder untouched.
  std::filesystem::copy(SOURCE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
  for (int i = 0; i < std::ssize(faults); ++i) {
    const std::string broken = replaceAll(date, faults[i].line, faults[i].becomes);
    // A line that is not in the date would leave it sound, and the missing message would then look
    // like a failure of the linter.
    ASSERT_NE(broken, date) << faults[i].line;
    content.write(fmt::format("stories/broken/Broken{}.story", i), broken);
    // Each story gets a scene of the same name, which makes it part of the content like a real
    // date.
    content.write(fmt::format("scenes/broken/Broken{}.yaml", i), "- use: story/Scene");
  }
  // The unbroken date goes in too, and must add no message to the count below.
  content.write("stories/broken/Sound.story", date);
  content.write("scenes/broken/Sound.yaml", "- use: story/Scene");
  // The same sound text under a name that asks for a fourth date, so the name is its only fault.
  content.write("stories/broken/VorovDate4.story", date);
  content.write("scenes/broken/VorovDate4.yaml", "- use: story/Scene");

  Driver game({.scene = "", .contentDir = content.path()});
  game.allow("");
  const std::vector<std::string> found = Lint::checkEverything(game);
  // The index in the file name ties each message to its own case, so a fault reported for another
  // story does not count.
  for (int i = 0; i < std::ssize(faults); ++i)
    EXPECT_THAT(found, Contains(HasSubstr(fmt::format("Broken{}.story:{}", i, faults[i].reported))));
  EXPECT_THAT(found,
              Contains(HasSubstr("VorovDate4.yaml:1: a dad has dates 1 to 3 (Utils::DatesPerDad), so no "
                                 "player reaches VorovDate4")));
  // Finding each message does not rule out others. The exact count does: one for each fault and
  // one for VorovDate4, with none for the sound date, the copied content or a fault reported
  // twice.
  EXPECT_EQ(found.size(), std::size(faults) + 1) << join(found, "\n");
}

// A sign with room for its words at every text size, as long as it does not grow past this.
constexpr const char* sign = R"(- use: ui/Canvas
  children:
    - use: ui/Label
      name: Sign
      UiRect: {size: [900, 100]}
      Text: {text: "Measure twice, cut once", shrinkTo: 0}
      TextResizer: {sizeMedium: 44, sizeLarge: 52, sizeXtra: 60}
)";

TEST(Content, TheLinterMeasuresEveryLabelAtEveryTextSize) {
  TemporaryFolder content;
  std::filesystem::copy(SOURCE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
  content.write("scenes/signs/Sound.yaml", sign);
  // Only the largest size grows, from 60 to 96. The label still fits at the other two, so a linter
  // that measured at just one of those would miss it.
  content.write("scenes/signs/Cramped.yaml", replaceAll(sign, "sizeXtra: 60", "sizeXtra: 96"));

  Driver game({.scene = "", .contentDir = content.path()});
  game.allow("");
  // ElementsAre allows no other message, so this also shows that the sound sign passes at all
  // sizes and that the cramped one is reported for XTRA alone.
  EXPECT_THAT(Lint::checkEverything(game),
              ElementsAre("content/scenes/signs/Cramped.yaml:4: Canvas/Sign \"Measure twice, cut once\" does "
                          "not fit its box at text size XTRA"));
}

}  // namespace
}  // namespace mt
