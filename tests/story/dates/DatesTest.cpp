/*
 * Loads the numbered date scripts of each dad in Utils::DAD_NAMES and measures their commands,
 * without playing them. The text of spoken lines and menu options is summed into one word count,
 * then the blocks are walked for choices whose answers score, and the camera views and the dad's
 * expressions are gathered into sets so that repeats count once. Nearly all checks are EXPECTs, so
 * one short script does not stop the others from being measured.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "narrative/commands/DialogCommands.h"
#include "narrative/commands/StageCommands.h"
#include "narrative/script/StoryScript.h"
#include "playtest/Driver.h"
#include "state/Utils.h"
#include "story/commands/CastCommands.h"
#include "story/commands/PointCommands.h"
#include "story/commands/RunCommands.h"

namespace mt {
namespace {

constexpr int fewestWords = 900;
constexpr int fewestScoredChoices = 4;
constexpr int fewestPlaces = 2;
constexpr int fewestFaces = 5;  // of the dad himself

// Counts the steps from a space to any other character, so "a  b" is two words and an empty text
// none. Only the space parts words: a line break or a dash between letters joins them.
int wordsIn(const std::string& text) {
  int words = 0;
  bool inWord = false;
  for (const char c : text) {
    const bool letter = c != ' ';
    words += letter && !inWord;
    inWord = letter;
  }
  return words;
}

template <class Command>
bool holds(const StoryBlock& block) {
  return std::ranges::any_of(block.commands,
                             [](const auto& command) { return dynamic_cast<Command*>(command.get()); });
}

// The rules that make a date a date rather than a scene: it scores, it moves, and it can be resumed.
TEST(Dates, EachIsLongScoresFourChoicesAndMovesAbout) {
  Driver game({.scene = ""});
  for (const char* dad : Utils::DAD_NAMES) {
    for (int number = 1; number <= Utils::DatesPerDad; ++number) {
      const std::string name = fmt::format("{}Date{}", dad, number);
      SCOPED_TRACE(name);
      const auto script = resources::load<StoryScript>(name);

      int words = 0;
      for (const SayCommand* line : script->commandsOf<SayCommand>()) words += wordsIn(line->text);
      for (const MenuCommand* option : script->commandsOf<MenuCommand>()) words += wordsIn(option->text);
      EXPECT_GE(words, fewestWords);

      int scoredChoices = 0;
      for (const StoryBlock& block : script->blocks) {
        // A block is one choice, and it counts only if it offers at least two different targets
        // and each of them leads to a block with a DadPointsCommand. One unscored option spoils
        // the whole block, and a block without options leaves the set empty and adds nothing.
        std::set<std::string> answers;
        bool allScored = true;
        for (const auto& command : block.commands) {
          const auto* option = dynamic_cast<const MenuCommand*>(command.get());
          if (!option) continue;
          const StoryBlock& answer = *script->findBlock(option->target);
          allScored &= holds<DadPointsCommand>(answer);
          EXPECT_TRUE(holds<SayCommand>(answer)) << option->target << " has no answer of its own";
          EXPECT_TRUE(answers.insert(option->target).second) << option->target << " is offered twice";
        }
        scoredChoices += answers.size() > 1 && allScored;
      }
      EXPECT_GE(scoredChoices, fewestScoredChoices);

      std::set<std::string> places, faces;
      for (const CameraCommand* move : script->commandsOf<CameraCommand>()) places.insert(move->view);
      for (const ExpressionChange* face : script->commandsOf<ExpressionChange>()) {
        if (face->character == dad) faces.insert(face->expression);
      }
      EXPECT_GE(places.size(), fewestPlaces);
      EXPECT_GE(faces.size(), fewestFaces);
      EXPECT_THAT(script->commandsOf<GameSavePoint>(), testing::Not(testing::IsEmpty()));
      EXPECT_THAT(script->commandsOf<AddDadMinMax>(), testing::SizeIs(1));
    }
  }
}

}  // namespace
}  // namespace mt
