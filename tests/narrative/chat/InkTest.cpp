/*
 * Plays compiled ink stories, from fixtures or from JSON built in place, and checks what a reader
 * would see. Most tests go through transcriptOf, which joins the spoken lines and the text of an
 * error into one string, so good and bad stories are checked alike. The others compare an .ink
 * source with its compiled JSON, or step an InkStory by hand to look at its choices.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "narrative/chat/InkStory.h"
#include "playtest/Chats.h"
#include "playtest/StaleChat.h"

namespace mt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each NAME.json there is compiled from NAME.ink; NAME.txt is written by hand.
std::string fixture(const std::string& file) {
  return files::read(SOURCE_CONTENT_DIR "/../tests/narrative/chat/stories/" + file);
}

// Lines played before an error stay in front of its text, as in "Said.\nchat:1: division by zero".
// Only Error is caught; another exception fails the test.
std::string transcriptOf(const std::string& json) {
  std::string transcript;
  try {
    playChat(InkStory(InkProgram::parse(json, "chat")),
             [&](const std::string& line) { transcript += line + "\n"; });
  } catch (const Error& error) {
    transcript += error.what();
  }
  return transcript;
}

TEST(Ink, PlaysWhatTheCompilerEmits) {
  for (const std::string name : {"Text", "Choices", "Tunnels"}) {
    EXPECT_EQ(transcriptOf(fixture(name + ".json")), fixture(name + ".txt"));
  }
}

TEST(Ink, AnEditThatWasNotCompiledIsNoticed) {
  const auto unshared = [](const std::string& name, const std::string& from = "",
                           const std::string& to = "") {
    // The edit is made to the source in memory alone, so the compiled side stays as it was before
    // the edit.
    return unsharedText(replaceAll(fixture(name + ".ink"), from, to),
                        *InkProgram::parse(fixture(name + ".json"), "chat"));
  };
  for (const char* name : {"Text", "Choices", "Tunnels", "Shuffle"})
    EXPECT_EQ(unshared(name), std::nullopt) << name;
  EXPECT_EQ(unshared("Choices", "Sold out.", "Sold out. // for now"), std::nullopt);
  EXPECT_EQ(unshared("Choices", "Sold out.", "Sold out. Sorry."), "Sold out. Sorry.");
  // Text that is missing from the source is reported too, here from the compiled side.
  EXPECT_EQ(unshared("Choices", "Sold out.", ""), "Sold out.");
  EXPECT_EQ(unshared("Choices", "* ->", "* [Glue]\n* ->"), "Glue");
}

TEST(Ink, AShuffleDealsEverythingOnceARound) {
  const std::vector<std::string> dealt = split(trim(transcriptOf(fixture("Shuffle.json"))), "\n");
  // Has to stop the test, since first(3) and last(3) are undefined on a shorter span.
  ASSERT_EQ(dealt.size(), 6u);
  // Each round is checked by itself, as a, a, b, b, c, c would also hold every letter twice.
  EXPECT_THAT(std::span(dealt).first(3), testing::UnorderedElementsAre("a", "b", "c"));
  EXPECT_THAT(std::span(dealt).last(3), testing::UnorderedElementsAre("a", "b", "c"));
}

TEST(Ink, TakesGivenVariablesAndOnlyChoicesOnOfferAndACopyGoesItsOwnWay) {
  InkStory story(InkProgram::parse(fixture("Choices.json"), "chat"), {{"coins", 1}});
  EXPECT_THROW(story.choose(0), Error);  // a line is still unread
  story.Continue();
  // Two choices are on offer, 0 and 1, so 2 is the first index out of range.
  EXPECT_THROW(story.choose(2), Error);

  // Taken before the choice, so it must still offer both after the story has moved on.
  const InkStory before = story;
  story.choose(1);
  EXPECT_EQ(story.Continue(), "Visit 2: second tock");
  EXPECT_THAT(story.currentChoices(), ElementsAre("Saw?"));
  EXPECT_THAT(before.currentChoices(), ElementsAre("Saw?", "Nails"));
}

TEST(Ink, NamesWhatItCannotPlay) {
  // Each first string becomes the leading items of the root container, ahead of its closing null.
  // The x in R"x( is needed where the JSON itself holds )", which would end a plain raw string. In
  // the deep case every "]" becomes ",null]", so each of the 5000 containers is well formed and
  // only the depth is at fault.
  const std::pair<std::string, std::string> cases[] = {
      {R"x({"f()": "fn"})x", "unsupported ink: functions"},
      {R"x({"x()": "fn"})x", "unsupported ink: external functions"},
      {R"("thread")", "unsupported ink: threads"},
      {R"("#", "^tag", "/#")", "unsupported ink: tags"},
      {R"({"list": {}})", "unsupported ink: lists"},
      {R"("LIST_ALL")", "unsupported ink: \"LIST_ALL\""},
      {R"({"->": "nowhere"})", "\"nowhere\" leads nowhere"},
      {R"({"->": "7"})", "\"7\" leads nowhere"},
      {R"({"->": ".^.^.^"})", "leads nowhere"},
      {R"({"->": 3})", "not a compiled ink story"},
      {"[]", "a container is damaged"},
      {"[", "not a compiled ink story"},
      {std::string(5000, '[') + "null" + replaceAll(std::string(5000, ']'), "]", ",null]"),
       "nested too deeply"},
      {R"("^Said.", "\n", 1, 0, "/")", "Said.\nchat:1: division by zero"},
      {R"("str", "^a", "/str", 1, "-")", "\"-\" does not work on \"a\" and \"1\""},
      {R"({"VAR?": "x"})", "\"x\" has no value"},
      {R"("pop")", "a value is missing"},
      {R"("void", "->->")", "outside a tunnel"},
      {R"({"->t->": "0"})", "tunnels are nested too deeply"},
      {R"({"->": "0"})", "loops without"},
      {R"("^Said.")", "loose end"},
  };
  for (const auto& [items, message] : cases) {
    EXPECT_THAT(transcriptOf(R"({"inkVersion": 21, "root": [)" + items + ", null]}"), HasSubstr(message));
  }
  EXPECT_THAT(transcriptOf(R"({"inkVersion": 99, "root": [null]})"), HasSubstr("version 99"));
}

}  // namespace
}  // namespace mt
