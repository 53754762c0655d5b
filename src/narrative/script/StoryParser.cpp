/*
 * Turns a story's text into a StoryScript in one pass over its lines. parseLine picks a handler by
 * how the line begins, and the handlers append commands to the last block, stamped with the place
 * in here_. Branches become jumps to command indexes within the block, filled in once the index is
 * known. Commands are validated after the last line, when all blocks exist, so a line may name a
 * block that comes later.
 */
#include "narrative/script/StoryParser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Callback.h"
#include "engine/core/Strings.h"
#include "narrative/commands/DialogCommands.h"
#include "narrative/commands/FlowCommands.h"

namespace mt {
namespace {

constexpr std::string_view arrow = "->";
constexpr std::string_view onceMark = "[once]";

bool isNameLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Serves a single text, since script_ and the other state carry over from line to line and are not
// reset.
class StoryParser {
 public:
  StoryParser(const std::string& label, StoryVariables declared)
      : file_(std::make_shared<std::string>(label)) {
    script_->variables = std::move(declared);
  }

  Asset<StoryScript> parse(std::string_view text) {
    int number = 0;
    for (const std::string& line : split(text, "\n")) {
      here_.locate(file_, ++number);
      parseLine(trim(line));
    }
    // The last block has no header after it that would make this check.
    closeBlock();
    for (const StoryCommand* command : script_->commandsOf<StoryCommand>()) command->validate(*script_);
    return script_;
  }

 private:
  // An "if" whose "end" is still to come.
  struct OpenIf {
    // These pointers outlive growth of the block's list, because script_ holds the commands
    // themselves by shared_ptr.
    BranchCommand* test;                // skips the present branch; null in the "else"
    std::vector<BranchCommand*> exits;  // leave the earlier branches
    Value source;
  };

  void parseLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    // Catches "===" as well; openBlock tells the two apart.
    if (line.starts_with("==")) return openBlock(line);
    if (line.starts_with(arrow)) {
      add<JumpCommand>().target = trim(line.substr(arrow.size()));
      return;
    }
    if (line.starts_with('*')) return parseChoice(trim(line.substr(1)));
    if (line.starts_with('[')) return parseLimitedSpeech(line);

    // "Name: hi" splits into the word "Name" and the rest ": hi". A line that starts with a colon
    // gives an empty word, which parseSpeech turns into the narrator.
    const std::string word(line.begin(), std::ranges::find_if_not(line, isNameLetter));
    const std::string_view rest = trim(line.substr(word.size()));
    if (word == "var") return declare(rest);
    if (word == "set") return parseSet(rest);
    if (word == "if" || word == "elif" || word == "else" || word == "end") return parseBranch(word, rest);
    if (word == "call") {
      add<CallCommand>().call = Value(std::string(rest)).locateLike(here_);
      return;
    }
    if (rest.starts_with(':') || rest.starts_with('(')) return parseSpeech(word, rest);
    addRegistered(word, splitWords(rest));
  }

  void openBlock(std::string_view line) {
    closeBlock();
    const bool entry = line.starts_with("===");
    const std::string name(trim(line.substr(entry ? 3 : 2)));
    if (name.empty()) here_.fail("a block needs a name");
    if (script_->findBlock(name)) here_.fail(fmt::format("the block \"{}\" stands twice", name));
    script_->blocks.push_back({name, here_, entry || name == "START" || name == "MENU", {}});
  }

  void closeBlock() const {
    // Fails at the place of the innermost open "if", not at the line where its absence of an "end"
    // was noticed.
    if (!open_.empty()) open_.back().source.fail("this \"if\" has no \"end\"");
  }

  void declare(std::string_view text) {
    const std::vector<std::string> words = splitWords(text);
    if (words.size() != 3 || words[1] != "=") here_.fail("expected: var NAME = VALUE");
    // "set" and "if" check their operands while their own line is read, so the variables have to
    // be known by then.
    if (!script_->blocks.empty()) here_.fail("variables are declared before the first block");
    // A name that is already present, also one handed in through the constructor, takes the new
    // value and type.
    script_->variables[words[0]] = {words[0], StoryVariable::literal(parseWord(words[2], here_))};
  }

  void parseSet(std::string_view text) {
    const std::vector<std::string> words = splitWords(text);
    if (words.size() != 3 || (words[1] != "=" && words[1] != "+=" && words[1] != "-=")) {
      here_.fail("expected: set NAME = VALUE, or += or -=");
    }
    auto& command = add<SetVariableCommand>();
    command.key = words[0];
    command.operation = words[1];
    command.operand = Operand::parse(words[2], script_->variables, here_);
  }

  // For "if a, X, elif b, Y, else, Z, end" the block gets: test 0, X 1, exit 2, test 3, Y 4, exit
  // 5, Z 6. Test 0 targets 3, test 3 targets 6, and both exits target 7, the index after the whole
  // construct.
  void parseBranch(const std::string& word, std::string_view condition) {
    if (word == "if") {
      open_.push_back({nullptr, {}, here_});
    } else if (open_.empty() || (!open_.back().test && word != "end")) {
      here_.fail(fmt::format("this \"{}\" belongs to no \"if\"", word));
    } else {
      // The exit goes in before the index is read, so that a failed test lands behind it;
      // otherwise it would hit the exit and leave the whole "if".
      if (word != "end") open_.back().exits.push_back(&add<BranchCommand>());
      if (open_.back().test) std::exchange(open_.back().test, nullptr)->target = nextIndex();
    }

    if (word == "if" || word == "elif") {
      open_.back().test = &add<BranchCommand>();
      open_.back().test->unless = Condition::parse(condition, script_->variables, here_);
    } else if (!condition.empty()) {
      here_.fail(fmt::format("nothing follows \"{}\" on its line", word));
    } else if (word == "end") {
      // Exits can be aimed only now, since the length of the later branches was not known when
      // they were added.
      for (BranchCommand* exit : open_.back().exits) exit->target = nextIndex();
      open_.pop_back();
    }
  }

  // "* [once] [points >= 3] Ask -> Hall" gives hideIfVisited, the condition points >= 3, the text
  // "Ask" and the target "Hall".
  void parseChoice(std::string_view text) {
    auto& command = add<MenuCommand>();
    // Has to come before the search for a condition, which would otherwise read "once" as a
    // variable.
    command.hideIfVisited = text.starts_with(onceMark);
    if (command.hideIfVisited) text = trim(text.substr(onceMark.size()));
    if (const auto close = text.find(']'); text.starts_with('[') && close != text.npos) {
      command.condition = Condition::parse(text.substr(1, close - 1), script_->variables, here_);
      text.remove_prefix(close + 1);
    }
    // The last arrow counts, so the text itself may contain "->".
    const auto at = text.rfind(arrow);
    if (at == text.npos) here_.fail("expected: * text -> BLOCK");
    command.text = trim(text.substr(0, at));
    command.target = trim(text.substr(at + arrow.size()));
  }

  // "[once] Name: text" or "[3 times] Name: text".
  void parseLimitedSpeech(std::string_view line) {
    const auto close = line.find(']');
    // With no "]" this takes the rest of the line, and the check of close below then fails.
    const std::vector<std::string> words = splitWords(line.substr(1, close - 1));
    int count = line.starts_with(onceMark) ? 1 : 0;
    if (words.size() == 2 && words[1] == "times") count = parseWord(words[0], here_).asInt();
    if (close == line.npos || count < 1) here_.fail("expected [once] or [N times]");

    // Cleared so that a pointer found after parseLine can only come from this line. "[once] Name
    // (smile)" fails, as it changes an expression but speaks nothing.
    lastSpeech_ = nullptr;
    parseLine(trim(line.substr(close + 1)));
    if (!lastSpeech_) here_.fail("only a spoken line can be limited");
    lastSpeech_->showCount = count;
  }

  // "Name (smile): hi" appends two commands, the expression first and then the speech; "Name
  // (smile)" appends only the first.
  void parseSpeech(const std::string& speaker, std::string_view text) {
    if (text.starts_with('(')) {
      const auto close = text.find(')');
      if (close == text.npos) here_.fail("the expression's bracket is never closed");
      // JSON puts the expression in quotes, so that fill takes it as one argument even when it
      // contains "=".
      addRegistered("ExpressionChange", {speaker, Value(std::string(text.substr(1, close - 1))).json()});
      text = trim(text.substr(close + 1));
      if (text.empty()) return;
      if (!text.starts_with(':')) here_.fail("expected a colon after the expression");
    }
    auto& command = add<SayCommand>();
    command.character = speaker.empty() ? SayCommand::narrator : speaker;
    command.text = trim(text.substr(1));
    lastSpeech_ = &command;
  }

  void addRegistered(std::string keyword, std::vector<std::string> words) {
    // A keyword may be two words, as in "music stop".
    if (!words.empty() && StoryCommand::find(keyword + " " + words[0])) {
      keyword += " " + words[0];
      words.erase(words.begin());
    }
    // The little words of "show Vorov at Left" and "move Vorov to Right".
    if (words.size() > 2 && (words[1] == "at" || words[1] == "to")) words.erase(words.begin() + 1);
    const StoryCommand::Maker make = StoryCommand::find(keyword);
    if (!make) here_.fail(unknownName("command", keyword, StoryCommand::keywords()));
    append(make(words, here_));
  }

  // The command joins the block with its default fields, and the caller fills them through the
  // reference.
  template <class Command>
  Command& add() {
    const auto command = std::make_shared<Command>();
    append(command);
    return *command;
  }

  void append(std::shared_ptr<StoryCommand> command) {
    if (script_->blocks.empty()) here_.fail("this stands before the first block");
    command->source = here_;
    script_->blocks.back().commands.push_back(std::move(command));
  }

  // The index that the next appended command will get. It needs a block, which an open "if"
  // ensures, as its test was appended there.
  int nextIndex() const { return int(script_->blocks.back().commands.size()); }

  Asset<StoryScript> script_ = std::make_shared<StoryScript>();
  std::shared_ptr<const std::string> file_;
  Value here_;
  std::vector<OpenIf> open_;
  SayCommand* lastSpeech_ = nullptr;
};

}  // namespace

Asset<StoryScript> parseStory(std::string_view text, const std::string& label, StoryVariables declared) {
  return StoryParser(label, std::move(declared)).parse(text);
}

}  // namespace mt
