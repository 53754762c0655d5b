/*
 * Lets a script play through a story and ask how far it is. The read command sets up a Reader and
 * leaves the reading to it, until a condition holds or the time is up.
 */
#include "engine/Engine.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/dialog/MenuBox.h"
#include "playtest/Driver.h"
#include "playtest/Reader.h"
#include "playtest/Script.h"

namespace mt {
namespace {

constexpr float readingLimit = 3600;  // seconds

// The order of words is fixed, as in: read last by key until choices within 60.
const ScriptCommand read("read", [](Driver& driver, Words& words) {
  Reader reader;
  const std::string pick = words.oneOf({"first", "last", "random", "best", "worst"});
  // "first" sets nothing and so keeps the Reader's own way to choose.
  if (pick == "best") reader.choose = Reader::best;
  if (pick == "worst") reader.choose = Reader::worst;
  if (pick == "last") reader.choose = [](int count) { return count - 1; };
  if (pick == "random") reader.choose = [](int count) { return random::range(0, count); };
  if (words.take("by")) reader.device = words.oneOf({"mouse", "finger", "key", "pad"});
  // Unlike take, this throws if the word is missing.
  words.oneOf({"until"});
  const Check done = ScriptCondition::read(driver, words);
  reader.readUntil(driver, done, words.limit(readingLimit));
});

const ScriptCondition block("block", [](Driver&, Words& words) -> Check {
  return [name = words.text()] {
    // Looked up at every call, so the check outlasts a change of scene.
    const Ref<StoryFlowchart> flowchart = StoryFlowchart::current();
    return flowchart && flowchart->executionCount(name) > 0;
  };
});

const ScriptCondition choices("choices", [](Driver&, Words&) -> Check { return MenuBox::offersChoice; });

}  // namespace
}  // namespace mt
