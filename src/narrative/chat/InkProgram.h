#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Resources.h"
#include "narrative/chat/InkValue.h"

namespace mt {

// A compiled ink story, with its tree laid out as one list of instructions and every path looked up.
struct InkProgram : Resource {
  enum class Op {
    Nothing,
    Enter,  // the flow runs into a container from above
    Write,
    Newline,
    Glue,
    BeginString,
    EndString,
    Push,
    PushTarget,
    Pop,
    Duplicate,
    Print,
    Calculate,
    Get,
    Declare,  // a temporary variable
    Set,
    Divert,
    Tunnel,
    TunnelReturn,
    Offer,
    ChoiceCount,
    VisitsOfTarget,
    VisitsOfValue,
    SequenceStep,
    Shuffle,
    Done,
    End,
    LooseEnd,
  };

  // The bits of an Offer's flags.
  enum ChoiceFlag { HasCondition = 1, HasStartText = 2, HasBracketText = 4, IsFallback = 8, OnceOnly = 16 };

  struct Instruction {
    Op op = Op::Nothing;
    std::string text{};  // what is written, or the name of an operator or variable
    InkValue value{};
    std::optional<InkTarget> target{};  // a divert without one goes where the variable `text` says
    bool conditional = false;
    int flags = 0;
    int container = 0;
  };

  // A knot, a stitch, a choice's branch, a gather or the like.
  struct Container {
    static constexpr int none = -1;

    std::string path;  // for messages
    int parent = none;
    int start = 0;                   // the address after its Enter
    bool countsAtStartOnly = false;  // a visit is a pass over its start, not an arrival from outside
    std::vector<InkTarget> items;
    std::map<std::string, int> named;  // containers
  };

  static constexpr std::string_view folder = "chats";
  static std::shared_ptr<InkProgram> load(const ResourceFile& file);
  // Throws Error, which begins with `label`, for damaged JSON and for ink that is not supported.
  static std::shared_ptr<InkProgram> parse(std::string_view json, const std::string& label);

  InkTarget startOf(int container) const { return {containers[container].start, container}; }
  bool isInside(int container, int outer) const;  // true for itself

  std::string label;
  std::vector<Instruction> code;
  std::vector<Container> containers;  // the root first
};

}  // namespace mt
