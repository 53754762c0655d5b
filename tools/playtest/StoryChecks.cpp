/*
 * Checks stories against the scenes that play them. For a built scene with a flowchart,
 * playedStories picks the script and has its paths, point ranges, texts and names checked in turn,
 * measuring with the scene's own boxes. The other two checks need no flowchart: numberedDates
 * looks at the scene's name, and allStories has the scripts loaded by themselves. Complaints about
 * a script go through report, which puts the place in the source first.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/commands/DialogCommands.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/StoryWriter.h"
#include "narrative/stage/CameraView.h"
#include "narrative/stage/StorySet.h"
#include "playtest/Lint.h"
#include "playtest/StoryPaths.h"
#include "shell/settings/TextResizer.h"
#include "state/Utils.h"
#include "state/records/DateInfo.h"
#include "story/commands/PointCommands.h"

namespace mt {
namespace {

// The boxes grow with their text; beyond these they would hide the speaker's face.
constexpr int mostLines = 4;
constexpr int mostOptionLines = 2;
constexpr float optionInset = 132;  // units of the choice box's width that its paddings take

void report(Lint& lint, const Value& source, std::string_view message) {
  lint.report(fmt::format("{}: {}", source.where(), message));
}

void checkPaths(Lint& lint, const StoryScript& script, int roomForOptions) {
  const StoryPaths paths(script);
  for (const StoryBlock& block : script.blocks) {
    // A block can be reached and still be a dead end, as one path through it is enough for that.
    if (!paths.reached.contains(&block)) {
      report(lint, block.source,
             "nothing reaches this block; write === if the game or another scene starts it");
    } else if (paths.deadEnds.contains(&block)) {
      report(lint, block.source,
             "a path ends in this block with nowhere to go; write stop if the game takes over");
    }
  }
  for (const StoryCommand* option : paths.choicesWithoutLine)
    report(lint, option->source, "a choice needs a line directly before it");
  // With four buttons in the box, an option that can come fifth on some path is reported.
  for (const StoryCommand* option : paths.choicesBeyond(roomForOptions))
    report(lint, option->source, "one choice too many for the box");
}

void checkRanges(Lint& lint, const StoryScript& script) {
  for (const AddDadMinMax* declared : script.commandsOf<AddDadMinMax>()) {
    const PointRange range = pointRange(script, declared->name);
    // The script declares its minimum without the sign: a lowest total of -3 has to be declared as
    // min=3. A range that is too wide is reported just like one that is too narrow.
    if (range.lowest != -declared->minPoints || range.highest != declared->maxPoints) {
      report(lint, declared->source,
             fmt::format("the true range is min={} max={}", -range.lowest, range.highest));
    }
  }
}

// At the largest text size, and with a long name for every variable.
void checkText(Lint& lint, const Value& source, const std::string& words, StoryVariables variables, Text& box,
               float width, int lines) {
  // The variables are a copy, so the script keeps its own values. Only strings are replaced;
  // numbers are measured as they are.
  for (auto& entry : variables) {
    if (std::holds_alternative<std::string>(entry.second.value)) entry.second.value = "Bartholomew";
  }
  // The box is measured in place and keeps this size and the last text afterwards, so nothing
  // later may count on its original state.
  if (const auto* resizer = box.object().tryGet<TextResizer>()) box.size = float(resizer->sizeXtra);
  // One letter gives the height of a single line at this size, which is the unit for the limit
  // below.
  box.text = "M";
  const float lineHeight = box.heightAt(width);
  box.text = substitute(words, variables);
  // The extra 0.7 allows for uneven line heights without letting in another line. With lines of 40
  // and a limit of 4, a text may be 188 high, while five full lines would take 200.
  if (box.heightAt(width) > lineHeight * (float(lines) + 0.7f))
    report(lint, source, "this does not fit its box at the largest text size");
  // Tested after the substitution, so the characters of inserted values count too.
  if (!missingCharacters(box.text).empty())
    report(lint, source, "no font has the character " + missingCharacters(box.text));
}

void checkTexts(Lint& lint, const StoryScript& script, Text& line, const MenuBox& menu) {
  for (const SayCommand* say : script.commandsOf<SayCommand>()) {
    checkText(lint, say->source, say->text, script.variables, line, line.rect().width(), mostLines);
  }
  // One label stands for all the options. It is looked for among inactive objects as well, because
  // the box need not be showing.
  Text& label = *menu.object().getInChildren<Text>(Search::IncludeInactive);
  // A box 900 wide leaves 768 for the words.
  const float width = menu.object().descendant("Box")->get<UiRect>()->width() - optionInset;
  for (const MenuCommand* option : script.commandsOf<MenuCommand>()) {
    checkText(lint, option->source, option->text, script.variables, label, width, mostOptionLines);
  }
}

void checkNames(Lint& lint, const StoryScript& script, const std::string& file) {
  SceneBuilder extras;
  // Objects that the script needs and the set lacks are added and linked before any command is
  // checked, so that the checks below run with them in place.
  if (const Ref<StorySet> set = findFirst<StorySet>(Search::IncludeInactive)) {
    for (const Value& node : set->missingObjects(script)) extras.add(node, "");
    extras.link();
  }
  for (const StoryCommand* command : script.commandsOf<StoryCommand>()) {
    lint.attempt(file, [command] { command->lint(); });
    const std::string view = command->viewNeeded();
    // An empty name means that the command needs no view.
    if (!view.empty() && !CameraView::find(view))
      report(lint, command->source, "unknown view \"" + view + "\"");
  }
}

const LintCheck playedStories([](Lint& lint, const BuiltContent& built) {
  const Ref<StoryFlowchart> flowchart = findFirst<StoryFlowchart>(Search::IncludeInactive);
  if (!built.isScene || !flowchart) return;
  // A script set on the flowchart wins; otherwise the scene's name says which one to load.
  const auto script = flowchart->script ? flowchart->script : resources::load<StoryScript>(built.name);
  // This and the StoryWriter below are used without a test, so a scene with a flowchart must have
  // both, active or not.
  const MenuBox& menu = *findFirst<MenuBox>(Search::IncludeInactive);
  // Hidden buttons count too, since the number of buttons is the room for options.
  checkPaths(lint, *script, int(menu.object().getAllInChildren<Button>(Search::IncludeInactive).size()));
  checkRanges(lint, *script);
  checkTexts(lint, *script, *findFirst<StoryWriter>(Search::IncludeInactive)->targetText, menu);
  checkNames(lint, *script, built.file);
});

// The hub offers, and the score screen grades, only the dates that a dad has.
const LintCheck numberedDates([](Lint& lint, const BuiltContent& built) {
  if (!built.isScene) return;
  const auto date = DateInfo::forScene(built.name);
  // Scenes that are no dad's date drop out here, so the number is judged only for a known dad.
  if (std::ranges::find(Utils::DAD_NAMES, date->DadName) == Utils::DAD_NAMES.end()) return;
  if (date->dateNumber < 1 || date->dateNumber > Utils::DatesPerDad) {
    lint.report(
        fmt::format("{}:1: a dad has dates 1 to {} (Utils::DatesPerDad), so no player reaches {} and it "
                    "would not be graded; docs/stories.md says what another date needs",
                    built.file, Utils::DatesPerDad, built.name));
  }
});

const LintCheck allStories([](Lint& lint) { lint.loadAll<StoryScript>(); });

}  // namespace
}  // namespace mt
