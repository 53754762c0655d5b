/*
 * Finds compiled chats whose words no longer match the .ink beside them. The check goes through
 * the InkProgram resources, and unsharedText compares both ways: what the program writes must be
 * in the source, and the prose that proseOf finds in the source must be in the program.
 */
#include "playtest/StaleChat.h"

#include <regex>

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "narrative/chat/InkProgram.h"
#include "playtest/Lint.h"

namespace mt {
namespace {

// The runs of plain text, leaving out all that stands in braces.
std::vector<std::string> proseOf(std::string_view source) {
  static const std::regex comments(R"(//.*|/\*[\s\S]*?\*/)");
  static const std::regex innermostBraces(R"(\{[^{}]*\})");
  static const std::regex logic(R"(^\s*(VAR |CONST |TODO:|~|=).*|->.*)");
  static const std::regex markers(R"(^[\s*+-]*(\(\w+\))?|[\[\]\\]|<>)");
  // Comments go first, so that a brace in one cannot upset the pairs. Braces then collapse from
  // the inside: a {x:{y}b} c becomes a {x:[]b} c, then a [] c.
  std::string text = std::regex_replace(std::string(source), comments, "");
  while (std::regex_search(text, innermostBraces)) text = std::regex_replace(text, innermostBraces, "[]");

  std::vector<std::string> runs;
  for (const std::string& line : split(text, "\n")) {
    // Logic must go before markers, which would eat the dash of a leading -> and leave its target
    // as prose. Each marker breaks the run.
    const std::string prose = std::regex_replace(std::regex_replace(line, logic, ""), markers, "\n");
    for (const std::string& run : split(prose, "\n")) runs.emplace_back(trim(run));
  }
  return runs;
}

const LintCheck chatsAreCompiled([](Lint& lint) {
  for (const std::string& name : resources::names(InkProgram::folder)) {
    const ResourceFile& file = *resources::locate(InkProgram::folder, name);
    lint.attempt(file.label, [&] {
      if (!file.path.ends_with(".json")) throw Error("it has not been compiled; see docs/chats.md");
      const std::string source = files::read(file.path.substr(0, file.path.rfind('.')) + ".ink");
      if (const auto text = unsharedText(source, *resources::load<InkProgram>(name))) {
        throw Error("it differs from its .ink at \"{}\"; compile it again", *text);
      }
    });
  }
});

}  // namespace

std::optional<std::string> unsharedText(std::string_view source, const InkProgram& program) {
  const std::string unescaped = replaceAll(source, "\\", "");
  std::string compiled;
  for (const InkProgram::Instruction& instruction : program.code) {
    if (instruction.op != InkProgram::Op::Write) continue;
    if (!contains(unescaped, trim(instruction.text))) return instruction.text;
    // The line break keeps a run from matching across two instructions.
    compiled += instruction.text + '\n';
  }
  for (const std::string& run : proseOf(source)) {
    if (!contains(compiled, run)) return run;
  }
  return {};
}

}  // namespace mt
