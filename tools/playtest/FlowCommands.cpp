/*
 * Gives scripts their words for waiting, checking conditions, steering the application and
 * reaching into components by path. A command takes its arguments from the words in order and
 * mostly leaves the work to the driver or a FieldPath. until and expect copy their words before
 * the condition is read, because reading uses them up and a failure message needs them again.
 */
#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "playtest/Driver.h"
#include "playtest/FieldPath.h"
#include "playtest/Script.h"

namespace mt {
namespace {

// Says what a compared field holds when the comparison fails.
void explaining(Driver& driver, Words words, const std::function<void()>& judge) {
  try {
    judge();
  } catch (const Error& error) {
    // For a comparison such as not Door.open == true, the optional not is dropped, and the value
    // at the path is read anew and added to the message. Other conditions have no single value to
    // show, so their error goes on unchanged.
    words.take("not");
    if (words.peek(1) != "==") throw;
    throw Error("{}; it is {}", error.what(), driver.get(words.text()).json());
  }
}

const ScriptCommand wait("wait", [](Driver& driver, Words& words) { driver.wait(words.number()); });

const ScriptCommand until("until", [](Driver& driver, Words& words) {
  const Words condition = words;
  const Check check = ScriptCondition::read(driver, words);
  const float limit = words.limit(Driver::defaultLimit);
  words.end();
  explaining(driver, condition, [&] { driver.until(check, limit); });
});

const ScriptCommand expect("expect", [](Driver& driver, Words& words) {
  const Words condition = words;
  const bool holds = ScriptCondition::read(driver, words)();
  if (!holds) explaining(driver, condition, [] { throw Error("not so"); });
});

const ScriptCommand allow("allow", [](Driver& driver, Words& words) { driver.allow(words.text()); });
const ScriptCommand restart("restart", [](Driver& driver, Words&) { driver.restart(); });

const ScriptCommand system("app", [](Driver& driver, Words& words) {
  const std::string what = words.text();
  driver.input().system(what);
  // A frame runs first, so the game can respond to the event before the driver finishes.
  driver.step();
  if (what == "quit") driver.finish();
});

const ScriptCommand set("set", [](Driver&, Words& words) {
  const FieldPath field(words.text());
  field.set(words.value());
});

const ScriptCommand call("call", [](Driver&, Words& words) {
  const FieldPath method(words.text());
  Value::List args;
  while (!words.empty()) args.push_back(words.value());
  method.call(args);
});

const ScriptCondition text("text", [](Driver&, Words& words) -> Check {
  // The wanted part is read once, but the visible texts are fetched at each call, which lets until
  // see them change.
  return [part = words.text()] {
    return std::ranges::any_of(visibleTexts(), [&](const std::string& line) { return contains(line, part); });
  };
});

const ScriptCondition logged("log", [](Driver& driver, Words& words) -> Check {
  return [&driver, part = words.text()] { return driver.logged(part); };
});

const ScriptCondition quitting("quitting", [](Driver&, Words&) -> Check { return app::quitting; });

}  // namespace
}  // namespace mt
