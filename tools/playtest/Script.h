#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "playtest/Sight.h"

namespace mt {

class Driver;

// One line of a script, read from left to right. A missing or unfit word throws Error.
class Words {
 public:
  explicit Words(std::string_view line);

  bool empty() const { return next_ == words_.size(); }
  std::string_view peek(std::size_t ahead = 0) const;  // as written; empty past the end
  bool take(std::string_view keyword);                 // only if it comes next
  std::string text();                                  // without its quotes
  std::string oneOf(std::initializer_list<const char*> choices);
  float number();
  Value value();
  Target target();
  float limit(float fallback);  // an optional "within SECONDS"
  void end() const;             // throws if words are left over

 private:
  const std::string& next();

  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

// Declared at namespace scope, in any file of this folder, it adds a command to the language.
class ScriptCommand {
 public:
  using Run = void (*)(Driver&, Words&);
  ScriptCommand(const char* name, Run run);

  static void execute(Driver& driver, Words& words);
};

using Check = std::function<bool()>;

// The same for a condition, which reads its words once and is then asked every frame.
class ScriptCondition {
 public:
  using Read = Check (*)(Driver&, Words&);
  ScriptCondition(const char* name, Read read);

  static Check read(Driver& driver, Words& words);
};

// "1280x720"; throws Error for anything else.
Vec2 parseSize(std::string_view text);

}  // namespace mt
