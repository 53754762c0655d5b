#pragma once

#include <deque>

#include "narrative/chat/InkOutput.h"
#include "narrative/chat/InkProgram.h"

namespace mt {

// One reading of an ink program. A copy goes on by itself from the same point.
//
// Glue can join a line to anything that follows, so the story runs ahead to its next choice or its end, and
// hands out the lines from there one at a time.
class InkStory {
 public:
  using Variables = std::map<std::string, InkValue>;

  // `given` replaces the first values of the story's own variables. Throws Error.
  explicit InkStory(Asset<InkProgram> program, const Variables& given = {});

  bool canContinue() const { return !lines_.empty() || !fault_.empty(); }
  // The next line. A fault in the story is thrown as an Error in place of the line after it, and ends it.
  std::string Continue();
  // Empty until every line before them has been taken.
  std::vector<std::string> currentChoices() const;
  void choose(std::size_t index);

 private:
  using Instruction = InkProgram::Instruction;

  // The main flow, or a tunnel.
  struct Frame {
    Variables temporaries;
    int returnAddress = 0;
  };

  struct Choice {
    std::string text;
    InkTarget target;
    int offeredIn = 0;  // a container
    std::vector<Frame> frames;
  };

  void runAhead();
  void run();
  void execute(const Instruction& instruction);
  void divert(const Instruction& instruction);
  void leaveTunnel(const Instruction& instruction);
  void jump(InkTarget target, int fromContainer);
  void offer(const Instruction& instruction);
  void take(Choice choice);
  void halt(bool intended);
  void calculate(const std::string& name);
  void shuffle(int container);
  InkValue* findVariable(const std::string& name);
  const InkValue& variable(const std::string& name);
  void assign(const std::string& name);
  void duplicate();
  InkValue pop();

  Asset<InkProgram> program_;
  int address_ = 0;
  bool running_ = false;
  std::vector<InkValue> stack_;
  std::vector<Frame> frames_{1};
  Variables globals_;
  std::vector<int> visits_;  // by container
  InkOutput output_;
  std::deque<std::string> lines_;
  std::vector<Choice> choices_;
  std::optional<Choice> fallback_;  // taken by itself when nothing else is on offer
  std::string fault_;
};

}  // namespace mt
