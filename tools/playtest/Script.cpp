/*
 * Turns a script line into words and the words into calls. Each ScriptCommand or ScriptCondition
 * object puts its function into a table under its name. Execute and read look that name up and
 * pass the function the same Words, which it uses up from left to right. Words left over fail in
 * execute, but only after the command has run.
 */
#include "playtest/Script.h"

#include <algorithm>

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "playtest/FieldPath.h"

namespace mt {
namespace {

template <class Entry>
OrderedMap<Entry>& table() {
  // Made on first use, so that objects registering from another file's static initialisation find
  // it ready. Commands and conditions have a table each, so both can own a name such as "scene".
  static OrderedMap<Entry> entries;
  return entries;
}

template <class Entry>
Entry lookUp(std::string_view kind, const std::string& name) {
  if (const Entry* entry = table<Entry>().find(name)) return *entry;
  throw Error("{}", unknownName(kind, name, table<Entry>().keys()));
}

std::string_view withoutComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A # inside quotes is text, so a "b # c" # d keeps a "b # c". A backslash skips the next
    // character, so \" does not close a quotation.
    if (line[i] == '#' && !quoted) return line.substr(0, i);
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '\\') ++i;
  }
  if (quoted) throw Error("a quotation mark is not closed");
  return line;
}

bool isNumber(std::string_view word) { return Value::scalar(std::string(word)).isNumber(); }

}  // namespace

Words::Words(std::string_view line) : words_(splitWords(trim(withoutComment(line)))) {}

std::string_view Words::peek(std::size_t ahead) const {
  return next_ + ahead < words_.size() ? std::string_view(words_[next_ + ahead]) : "";
}

const std::string& Words::next() {
  if (empty()) throw Error("the line ends too soon");
  return words_[next_++];
}

bool Words::take(std::string_view keyword) {
  if (peek() != keyword) return false;
  ++next_;
  return true;
}

std::string Words::text() {
  const std::string& word = next();
  return word.starts_with('"') ? Value::parse(word).asText() : replaceAll(word, "\"", "");
}

std::string Words::oneOf(std::initializer_list<const char*> choices) {
  const std::string word = text();
  if (std::ranges::find(choices, word) != choices.end()) return word;
  throw Error("{}", unknownName("word", word, {choices.begin(), choices.end()}));
}

float Words::number() { return Value::scalar(next()).asFloat(); }

Value Words::value() {
  const std::string& word = next();
  return word.find_first_of("\"[{") == 0 ? Value::parse(word) : Value::scalar(word);
}

Target Words::target() {
  if (!isNumber(peek()) || !isNumber(peek(1))) return text();
  // Braces fix the order of the two reads: across comes before down.
  const Vec2 fraction{number(), number()};
  if (fraction != glm::clamp(fraction, 0.f, 1.f))
    throw Error("a point is two fractions of the screen, from 0 to 1");
  // On a 1280 wide screen 0.5 gives 640, and 1 gives 1279, the last pixel, instead of one past it.
  return glm::min(fraction * screen::size(), screen::size() - 1.f);
}

float Words::limit(float fallback) { return take("within") ? number() : fallback; }

void Words::end() const {
  if (!empty()) throw Error("unexpected {}", peek());
}

ScriptCommand::ScriptCommand(const char* name, Run run) { table<Run>()[name] = run; }

void ScriptCommand::execute(Driver& driver, Words& words) {
  lookUp<Run>("command", words.text())(driver, words);
  words.end();
}

ScriptCondition::ScriptCondition(const char* name, Read read) { table<Read>()[name] = read; }

Check ScriptCondition::read(Driver& driver, Words& words) {
  // Each "not" reads the rest as a condition of its own, so two cancel out.
  if (words.take("not")) return [check = read(driver, words)] { return !check(); };
  const std::string name = words.text();
  // Looked for before the table, so any name followed by == is a field path.
  if (words.take("=="))
    return [field = FieldPath(name), wanted = words.value()] { return field.equals(wanted); };
  return lookUp<Read>("condition", name)(driver, words);
}

Vec2 parseSize(std::string_view text) {
  const auto sides = split(text, "x");
  if (sides.size() == 2 && isNumber(sides[0]) && isNumber(sides[1])) {
    const Vec2 size(Value::scalar(sides[0]).asInt(), Value::scalar(sides[1]).asInt());
    // Clamping changes a size that is out of range: 0x720 becomes 1x720, differs, and is refused.
    if (size == glm::clamp(size, 1.f, float(maxPictureSide))) return size;
  }
  throw Error("\"{}\" is no size like 1280x720", text);
}

}  // namespace mt
