#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"

namespace mt {

class Driver;
class Object;

// Collects what is wrong with the content, as "FILE:LINE: message". It needs a driver that has no scene yet,
// and leaves one running.
class Lint {
 public:
  static std::vector<std::string> checkEverything(Driver& driver);
  // The component types that scenes and templates use, with their bases.
  static std::set<std::string> placedTypes();

  void report(const std::string& fault);
  // Reports what `check` throws; a fault with no place of its own gets the file's first line.
  void attempt(std::string_view file, const std::function<void()>& check);

  template <class T>
  void loadAll() {
    for (const std::string& name : resources::names(T::folder)) {
      attempt(resources::locate(T::folder, name)->label, [&] { resources::load<T>(name); });
    }
  }

 private:
  std::vector<std::string> faults_;
};

// A scene or template whose objects are built but not running.
struct BuiltContent {
  std::string name;
  std::string file;  // for messages
  std::string path;  // on disk
  bool isScene = false;
  const std::vector<Object*>& roots;
};

// Declared at namespace scope, in any file of this folder, it adds a check: one that runs once, one that sees
// every scene and template, or one that plays the game, after all the others.
class LintCheck {
 public:
  explicit LintCheck(void (*check)(Lint&));
  explicit LintCheck(void (*inspect)(Lint&, const BuiltContent&));
  explicit LintCheck(void (*play)(Lint&, Driver&));
};

}  // namespace mt
