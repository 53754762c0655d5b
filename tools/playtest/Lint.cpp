/*
 * Builds the scenes and templates, loads loose resource files and gathers what goes wrong as a
 * list of distinct lines. LintCheck objects file their function in one of three lists, and
 * checkEverything runs through the lists in a fixed order with a single Lint that collects the
 * faults. Building and loading go through attempt, so that one broken file does not end the run.
 * placedTypes walks the same built content, but collects component types.
 */
#include "playtest/Lint.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/input/ActionMap.h"
#include "engine/motion/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "playtest/PatternLint.h"

namespace mt {
namespace {

struct Checks {
  std::vector<void (*)(Lint&)> once;
  std::vector<void (*)(Lint&, const BuiltContent&)> onBuilt;
  std::vector<void (*)(Lint&, Driver&)> played;
};

// A function-local static is made at its first use. LintCheck objects in several files add to it
// during static initialization, whose order across files is not fixed, so a plain global might not
// exist yet.
Checks& checks() {
  static Checks all;
  return all;
}

void buildEverything(Lint& lint, const std::function<void(const BuiltContent&)>& inspect) {
  for (const std::string_view folder : {std::string_view("scenes"), Template::folder}) {
    const bool isScene = folder != Template::folder;
    for (const std::string& path : resources::names(folder)) {
      const ResourceFile& file = *resources::locate(folder, path);
      const std::string name = isScene ? split(path, "/").back() : path;
      const auto see = [&](const std::vector<Object*>& roots) {
        inspect({name, file.label, file.path, isScene, roots});
      };
      lint.attempt(file.label,
                   [&] { isScene ? scenes::check(name, see) : scenes::checkTemplate(name, see); });
    }
  }
}

const LintCheck looseFiles([](Lint& lint) {
  lint.loadAll<Animation>();
  lint.loadAll<Material>();
  lint.loadAll<Mesh>();
  lint.attempt("content/text/actions.yaml", [] { ActionMap(resources::load<TextFile>("actions")->parse()); });
});

}  // namespace

LintCheck::LintCheck(void (*check)(Lint&)) { checks().once.push_back(check); }
LintCheck::LintCheck(void (*inspect)(Lint&, const BuiltContent&)) { checks().onBuilt.push_back(inspect); }
LintCheck::LintCheck(void (*play)(Lint&, Driver&)) { checks().played.push_back(play); }

// A broken template is met once for each scene that uses it.
void Lint::report(const std::string& fault) {
  const std::string line = replaceAll(fault, "\n", " ");
  if (std::ranges::find(faults_, line) == faults_.end()) faults_.push_back(line);
}

void Lint::attempt(std::string_view file, const std::function<void()>& check) {
  const auto note = [&](const std::string& message) {
    const std::vector<std::string> pieces = split(message, ":");
    // A message such as a.yaml:12: bad key has three pieces with a number second, so it keeps its
    // place. A mere bad key becomes FILE:1: bad key.
    const bool placed = pieces.size() > 2 && Value::scalar(pieces[1]).isNumber();
    report(placed ? message : fmt::format("{}:1: {}", file, message));
  };
  // An error that is logged rather than thrown counts as a fault too.
  const Subscription logged = log::written.subscribe([&](log::Level level, const std::string& message) {
    if (level == log::Level::Error) note(message);
  });
  try {
    check();
  } catch (const std::exception& error) {
    note(error.what());
  }
}

std::vector<std::string> Lint::checkEverything(Driver& driver) {
  Lint lint;
  buildEverything(lint, [&](const BuiltContent& built) {
    for (const auto inspect : checks().onBuilt) inspect(lint, built);
  });
  // These come after the built content because they may use what an onBuilt check gathered, as
  // tryPatterns does with the loaders from findLoaders.
  for (const auto check : checks().once) check(lint);
  for (const auto play : checks().played) play(lint, driver);
  return lint.faults_;
}

std::set<std::string> Lint::placedTypes() {
  std::set<std::string> placed;
  Lint lint;
  const auto note = [&](const Object& root) {
    for (const Component* component : root.getAllInChildren<Component>(Search::IncludeInactive)) {
      for (const TypeInfo* type = &component->type(); type; type = type->base) {
        if (types::find(type->name)) placed.insert(type->name);
      }
    }
  };
  buildEverything(lint, [&](const BuiltContent& built) {
    for (const Object* root : built.roots) {
      note(*root);
      forEachPatternOf(*root, note);
    }
  });
  // After a fault some content may not have been seen, so an incomplete set is refused.
  if (!lint.faults_.empty()) throw Error("{}", join(lint.faults_, "\n"));
  return placed;
}

}  // namespace mt
