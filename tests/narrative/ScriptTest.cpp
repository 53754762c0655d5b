/*
 * Tests the story language from its parser to its running flowcharts. Short scripts are written in
 * place, parsed and run on a bare flowchart, and the outcome is read back from variables,
 * completion callbacks and the log. Faults found while parsing are thrown with their line number.
 * Faults met while running are logged, and the block carries on with its next command. The last
 * test searches the paths through a script without running it.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/commands/DialogCommands.h"
#include "playtest/Driver.h"
#include "playtest/StoryPaths.h"

namespace mt {
namespace {

using testing::HasSubstr;

// Gives scripts a method that throws an exception from the standard library and not the
// ContentError that the parser uses. It has to be registered by name so that "call" can find it.
struct Saboteur : Component {
  static void describe(Type<Saboteur>& type) { type.method("Slip", &Saboteur::Slip); }
  void Slip() { throw std::out_of_range("slipped"); }
};

class Script : public testing::Test {
 protected:
  StoryFlowchart& flowchartOf(std::string_view story) {
    // The object is created inactive and switched on last, so the script is already in place when
    // the flowchart wakes up.
    Object& object = Object::create("Flowchart", nullptr, false);
    StoryFlowchart& flowchart = object.add<StoryFlowchart>();
    flowchart.script = StoryScript::parse(story, "test");
    object.setActive(true);
    return flowchart;
  }

  Driver game{{.scene = ""}};
};

TEST_F(Script, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"-> NOWHERE", "unknown block \"NOWHERE\"; expected one of: START"},
      {"* Go. -> NOWHERE", "unknown block"},
      {"* Go.", "expected: * text -> BLOCK"},
      {"shwo Vorov", "unknown command \"shwo\""},
      {"show Vorov", "missing key \"position\""},
      {"wait soon", "expected a number"},
      {"AddDad Vorov pionts=3", "unknown field of AddDad \"pionts\""},
      {"You: Hello, {$Nobody}.", "unknown variable \"Nobody\""},
      {"set n = \"text\"", "the variable n is of another type"},
      {"if n == \"text\"", "n and \"text\" are of different types"},
      {"if n > 1", "this \"if\" has no \"end\""},
      {"[twice] You: Hello.", "expected [once] or [N times]"},
      {"[once] stop", "only a spoken line can be limited"},
      {"else", "this \"else\" belongs to no \"if\""},
      {"== START", "the block \"START\" stands twice"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { StoryScript::parse(std::string("var n = 0\n== START\n") + entry.first, "a.story"); },
                testing::ThrowsMessage<ContentError>(HasSubstr(std::string("a.story:3: ") + entry.second)));
  }
}

TEST_F(Script, BranchesNestAndJumpsCarryTheCompletion) {
  StoryFlowchart& flowchart = flowchartOf(R"(
    var n = 0
    var flag = true
    var result = ""
    == START
    if n < 0 or n == 5 and not flag
      set result = "odd"
    elif n >= 2
      if n != 3
        set result = "many"
      else
        set result = "three"
      end
    else
      set result = "few"
    end
    -> AFTER
    == AFTER
    wait 1
    set n += 10)");
  // -1 gives "odd" only if "and" binds tighter than "or"; grouped the other way, "not flag" would
  // rule it out. 5 fails the first test because flag is true, and ends as "many". 3 goes to the
  // inner "else", and 1 to the outer one.
  for (const auto& [n, result] : {std::pair{-1, "odd"}, {1, "few"}, {3, "three"}, {5, "many"}}) {
    bool complete = false;
    flowchart.setVariable("n", n);
    EXPECT_TRUE(flowchart.ExecuteBlock("START", 0, [&] { complete = true; }));
    // START has already jumped to AFTER, which is now waiting, and a running block cannot be
    // started again. The callback given to START fires only when AFTER is done.
    EXPECT_FALSE(flowchart.ExecuteBlock("AFTER")) << "it is running";
    game.until([&] { return complete; }, 1.1f);
    EXPECT_EQ(flowchart.SubstituteVariables("{$result} {$n}"), fmt::format("{} {}", result, n + 10));
  }
}

TEST_F(Script, AFailingCommandOrAnEndlessLoopDoesNotHangTheGame) {
  game.allow("test:4: unknown object \"Nothing\"");
  game.allow("goes round in a circle");
  game.allow("Block must not be null");
  StoryFlowchart& flowchart =
      flowchartOf("var n = 0\n== START\nset n = 1\ncall Nothing.Happens\nset n += 2\n== LOOP\n-> LOOP");
  // Starts at command 1 and so skips "set n = 1". The call fails and is passed over, and then 2 is
  // added to 0. A result of 3 would mean that the first command had run.
  flowchart.ExecuteBlock("START", 1);
  EXPECT_EQ(flowchart.SubstituteVariables("{$n}"), "2");
  // LOOP jumps to itself without any wait. The call has to return, leave no block running and log
  // the circle.
  flowchart.ExecuteBlock("LOOP");
  EXPECT_FALSE(flowchart.ExecuteBlock("MISSING"));
  EXPECT_FALSE(flowchart.HasExecutingBlocks());
  EXPECT_TRUE(game.logged("goes round in a circle"));
}

TEST_F(Script, ALibrarysExceptionIsPassedOverToo) {
  game.allow("test:3: slipped");
  // No object is named before the dot, and the method is found on the flowchart's own object,
  // where the saboteur is added.
  StoryFlowchart& flowchart = flowchartOf("var n = 0\n== START\ncall .Slip\nset n = 1");
  flowchart.object().add<Saboteur>();
  flowchart.ExecuteBlock("START");
  EXPECT_EQ(flowchart.SubstituteVariables("{$n}"), "1");
  EXPECT_FALSE(flowchart.HasExecutingBlocks());
}

TEST_F(Script, ThePathSearchFindsWhatAWriterOverlooks) {
  const auto script = StoryScript::parse(R"(
    var kind = 0
    var stored = 0
    == START
    set kind = 0
    You: Well?
    * Nice. -> NICE
    * Rude. -> RUDE
    == NICE
    AddZidod Vorov
    set kind = 1
    -> LAST
    == RUDE
    AddBad Vorov points=7
    AddDad Voz
    -> LAST
    == LAST
    if kind == 1
      AddBad Vorov
    end
    if stored > 0
      AddDad Vorov points=1
      * Unannounced. -> END
    end
    == END
    load ScoreScreen
    == ORPHAN
    stop)",
                                         "test");
  const StoryPaths paths(*script);
  EXPECT_FALSE(paths.reached.contains(script->findBlock("ORPHAN")));
  // Nothing in the script sets "stored", and the search follows both outcomes of its test. If it
  // is not above 0, LAST simply runs out, a dead end. If it is, a choice appears with no spoken
  // line before it, which the next check expects.
  EXPECT_THAT(paths.deadEnds, testing::ElementsAre(script->findBlock("LAST")));
  EXPECT_THAT(paths.choicesWithoutLine, testing::ElementsAre(script->commandsOf<MenuCommand>().back()));
  EXPECT_THAT(paths.choicesBeyond(1), testing::ElementsAre(script->commandsOf<MenuCommand>()[1]));
  // The value of "kind" is followed along each path. The rude path loses 7 and leaves it at 0, so
  // the further loss in LAST does not apply and the lowest total stays at -7.
  EXPECT_EQ(pointRange(*script, "Vorov").lowest, -7);
  EXPECT_EQ(pointRange(*script, "Vorov").highest, 6);
}

}  // namespace
}  // namespace mt
