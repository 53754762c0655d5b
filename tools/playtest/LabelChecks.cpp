#include <algorithm>

#include "engine/core/Object.h"
#include "engine/storage/Files.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "playtest/Lint.h"
#include "playtest/Script.h"

namespace mt {
namespace {

// Built objects do not remember their lines, so the file is searched.
long lineOf(std::string_view part, const std::string& path) {
  const std::string source = files::read(path);
  const auto at = source.find(part);
  return 1 + (at == source.npos ? 0 : std::count(source.begin(), source.begin() + at, '\n'));
}

const LintCheck fontsHaveEveryCharacter([](Lint& lint, const BuiltContent& built) {
  for (const Object* root : built.roots) {
    for (const TextBlock* label : root->getAllInChildren<TextBlock>(Search::IncludeInactive)) {
      const std::string missing = missingCharacters(label->text);
      if (missing.empty()) continue;
      lint.report(
          fmt::format("{}:{}: no font has \"{}\"", built.file, lineOf(label->text, built.path), missing));
    }
  }
});

const ScriptCondition overflow("overflow", [](Driver&, Words&) -> Check {
  return [] {
    return std::ranges::any_of(ui::visibleTexts(), [](const ui::VisibleText& seen) {
      const auto* text = dynamic_cast<const Text*>(seen.source.get());
      return text && !text->fits();
    });
  };
});

}  // namespace
}  // namespace mt
