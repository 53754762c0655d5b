/*
 * Keeps the table from keyword to maker, and fills a new command's described fields from the words
 * on its line. A maker found here builds its command through make, which passes the words on to
 * fill.
 */
#include "narrative/script/StoryCommand.h"

#include "engine/core/Callback.h"
#include "engine/core/Type.h"

namespace mt {
namespace {

OrderedMap<StoryCommand::Maker>& makers() {
  // Built on first use, so that registrations running during static initialisation in other files
  // find the table ready.
  static OrderedMap<StoryCommand::Maker> byKeyword;
  return byKeyword;
}

}  // namespace

Sequence StoryCommand::perform(StoryCursor& cursor) const {
  OnEnter(cursor);
  co_return;
}

bool StoryCommand::add(std::string keyword, Maker maker) { return (makers()[keyword] = maker) != nullptr; }
std::vector<std::string> StoryCommand::keywords() { return makers().keys(); }

StoryCommand::Maker StoryCommand::find(std::string_view keyword) {
  const Maker* maker = makers().find(keyword);
  return maker ? *maker : nullptr;
}

void StoryCommand::fill(const TypeInfo& type, void* command, const std::vector<std::string>& words,
                        const Value& source) {
  Value::Map settings;
  std::size_t position = 0;
  for (const std::string& word : words) {
    // A quoted word is not split at its "=". A keyed word does not advance position either: in
    // "key=1 5" the 5 still goes to the first field.
    const auto equals = word.starts_with('"') ? word.npos : word.find('=');
    if (equals != word.npos) {
      settings.emplace_back(word.substr(0, equals), parseWord(word.substr(equals + 1), source));
    } else if (position < type.fields.size()) {
      settings.emplace_back(type.fields[position++].name, parseWord(word, source));
    } else {
      source.fail("one argument too many: " + word);
    }
  }
  detail::readRecord(Value(settings).locateLike(source), type, command, Resolver());
}

}  // namespace mt
