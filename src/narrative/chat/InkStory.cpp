/*
 * Runs an ink program as a stack machine, one instruction after another, until it halts at choices
 * or an end. The constructor runs the global declarations first, then puts the given values over
 * them, then starts the main flow. Each run moves its finished lines into a queue, and a fault is
 * kept as text until the lines before it have been taken. Temporary variables live in frames, one
 * for the main flow and one for each open tunnel, and a choice keeps a copy of them to go on with.
 */
#include "narrative/chat/InkStory.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace mt {
namespace {

using Op = InkProgram::Op;

constexpr int mostSteps = 200'000;  // between two choices
constexpr std::size_t deepestTunnel = 100;
constexpr int longestShuffle = 10'000;
constexpr int nowhere = InkProgram::Container::none;

template <class T>
T expect(const InkValue& value, std::string_view what) {
  if (!std::holds_alternative<T>(value)) throw Error("expected {}, found \"{}\"", what, inkText(value));
  return std::get<T>(value);
}

InkTarget asTarget(const InkValue& value) { return expect<InkTarget>(value, "a divert target"); }

}  // namespace

InkStory::InkStory(Asset<InkProgram> program, const Variables& given)
    : program_(std::move(program)), visits_(program_->containers.size()) {
  // The member is read here and for the size of visits_, as the parameter has been moved from;
  // program_ must stay declared before visits_.
  const auto& knots = program_->containers.front().named;
  if (const auto declarations = knots.find("global decl"); declarations != knots.end()) {
    jump(program_->startOf(declarations->second), nowhere);
    runAhead();
    if (!fault_.empty()) throw Error("{}", fault_);
  }
  // After the declarations, which would otherwise overwrite these, and before the main flow, which
  // may read them.
  for (const auto& [name, value] : given) globals_[name] = value;
  // The Enter of the root, so running it counts the root's visit without a jump.
  address_ = 0;
  runAhead();
}

std::string InkStory::Continue() {
  if (!canContinue()) throw Error("{}:1: the story has no next line", program_->label);
  // Taking the fault out also makes canContinue false, so it is thrown once and the story is over.
  if (lines_.empty()) throw Error("{}", std::exchange(fault_, {}));
  std::string line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

std::vector<std::string> InkStory::currentChoices() const {
  std::vector<std::string> texts;
  if (canContinue()) return texts;
  for (const Choice& choice : choices_) texts.push_back(choice.text);
  return texts;
}

void InkStory::choose(std::size_t index) {
  // Goes by currentChoices, so choosing is refused while there are still lines to take.
  if (index >= currentChoices().size())
    throw Error("{}:1: choice {} is not on offer", program_->label, index);
  take(choices_[index]);
  runAhead();
}

void InkStory::runAhead() {
  try {
    run();
  } catch (const Error& error) {
    // The address moves on before an instruction is executed, so the one that failed lies just
    // before it.
    const std::string& place = program_->containers[program_->code[address_ - 1].container].path;
    fault_ = fmt::format("{}:1: {}{}", program_->label, error.what(), place.empty() ? "" : ", in " + place);
    choices_.clear();
  }
  // Done after a fault too, so what was written before it is still read.
  std::ranges::move(output_.takeLines(), std::back_inserter(lines_));
}

void InkStory::run() {
  running_ = true;
  for (int steps = 0; running_; ++steps) {
    if (steps == mostSteps) throw Error("the story loops without reaching a choice or an end");
    // Stepping on first lets a jump simply replace the address, and lets a tunnel save it as the
    // place to return to.
    execute(program_->code[address_++]);
  }
}

void InkStory::execute(const Instruction& instruction) {
  switch (instruction.op) {
    case Op::Nothing:
      return;
    case Op::Enter:
      // Counts only a flow that runs in from above; a jump lands behind the Enter and does its own
      // counting.
      return void(++visits_[instruction.container]);
    case Op::Write:
      return output_.write(instruction.text);
    case Op::Newline:
      return output_.newline();
    case Op::Glue:
      return output_.glue();
    case Op::BeginString:
      return output_.beginString();
    case Op::EndString:
      return stack_.push_back(output_.endString());
    case Op::Push:
      return stack_.push_back(instruction.value);
    case Op::PushTarget:
      return stack_.push_back(*instruction.target);
    case Op::Pop:
      return void(pop());
    case Op::Duplicate:
      return duplicate();
    case Op::Print:
      return output_.write(inkText(pop()));
    case Op::Calculate:
      return calculate(instruction.text);
    case Op::Get:
      return stack_.push_back(variable(instruction.text));
    case Op::Declare:
      return void(frames_.back().temporaries[instruction.text] = pop());
    case Op::Set:
      return assign(instruction.text);
    case Op::Divert:
    case Op::Tunnel:
      return divert(instruction);
    case Op::TunnelReturn:
      return leaveTunnel(instruction);
    case Op::Offer:
      return offer(instruction);
    case Op::ChoiceCount:
      return stack_.push_back(int(choices_.size()));
    case Op::VisitsOfTarget:
      return stack_.push_back(visits_[instruction.target->container]);
    case Op::VisitsOfValue:
      return stack_.push_back(visits_[asTarget(pop()).container]);
    case Op::SequenceStep:
      // The Enter or the jump has already counted this visit, so the first gives step 0 and the
      // third gives step 2.
      return stack_.push_back(visits_[instruction.container] - 1);
    case Op::Shuffle:
      return shuffle(instruction.container);
    case Op::Done:
      return halt(true);
    case Op::LooseEnd:
      return halt(false);
    case Op::End:
      // Without this, halt would take the fallback or leave the earlier choices on offer, as it
      // does for Done.
      choices_.clear();
      fallback_.reset();
      return halt(true);
  }
}

void InkStory::divert(const Instruction& instruction) {
  if (instruction.conditional && !inkTruth(pop())) return;
  const InkTarget target = instruction.target ? *instruction.target : asTarget(variable(instruction.text));
  if (instruction.op == Op::Tunnel) {
    // The main flow has a frame too, so 100 tunnels fit and the next one fails.
    if (frames_.size() > deepestTunnel) throw Error("the tunnels are nested too deeply");
    frames_.push_back({{}, address_});
  }
  jump(target, instruction.container);
}

void InkStory::leaveTunnel(const Instruction& instruction) {
  if (frames_.size() == 1) throw Error("found ->-> outside a tunnel");
  const InkValue onwards = pop();
  address_ = frames_.back().returnAddress;
  frames_.pop_back();
  // The frame is gone either way; a target on the stack overrides the return address, and another
  // value leaves it in force.
  if (const auto* target = std::get_if<InkTarget>(&onwards)) jump(*target, instruction.container);
}

// Counts a visit to each container around the target that the jump enters.
void InkStory::jump(InkTarget target, int fromContainer) {
  address_ = target.address;
  int top = target.address;  // moves up over the Enter of each container whose start this is
  // Say a container starts at 5 and its first item is a nested one, with its Enter at 5 and its
  // start at 6. A jump to 6 matches the inner start, top drops to 5, and that matches the outer
  // start, so both are at their start. A jump to 7 matches neither.
  for (int index = target.container; index != nowhere; index = program_->containers[index].parent) {
    const InkProgram::Container& container = program_->containers[index];
    const bool atStart = top == container.start;
    if (atStart) --top;
    // A container that counts at its start is counted even for a jump from within it; the others
    // only when the jump comes from outside.
    if (container.countsAtStartOnly ? atStart : !program_->isInside(fromContainer, index)) ++visits_[index];
  }
}

void InkStory::offer(const Instruction& instruction) {
  const auto has = [&](InkProgram::ChoiceFlag flag) { return (instruction.flags & flag) != 0; };
  // Values come off in the reverse of the order they were pushed: condition, bracket text, start
  // text. All are popped before the early return, so that a refused choice leaves nothing behind
  // on the stack.
  const bool allowed = !has(InkProgram::HasCondition) || inkTruth(pop());
  const std::string bracketText = has(InkProgram::HasBracketText) ? inkText(pop()) : "";
  const std::string startText = has(InkProgram::HasStartText) ? inkText(pop()) : "";
  if (!allowed || (has(InkProgram::OnceOnly) && visits_[instruction.target->container] > 0)) return;

  Choice choice{std::string(trim(startText + bracketText)), *instruction.target, instruction.container,
                frames_};
  if (!has(InkProgram::IsFallback)) {
    choices_.push_back(std::move(choice));
  } else if (!fallback_) {
    // Only the first fallback is kept.
    fallback_ = std::move(choice);
  }
}

// Takes a copy, because clearing the choices destroys the one that was picked.
void InkStory::take(Choice choice) {
  choices_.clear();
  fallback_.reset();
  frames_ = std::move(choice.frames);
  jump(choice.target, choice.offeredIn);
}

void InkStory::halt(bool intended) {
  // The story goes on at the fallback, so running_ stays true.
  if (choices_.empty() && fallback_) return take(*fallback_);
  if (choices_.empty() && !intended)
    throw Error("the story has a loose end: it needs a divert, a choice or -> END");
  running_ = false;
}

void InkStory::calculate(const std::string& name) {
  std::vector<InkValue> operands(inkArity(name));
  // The last operand is on top: for 7 - 2 the 2 comes off first and goes to the back.
  for (auto operand = operands.rbegin(); operand != operands.rend(); ++operand) *operand = pop();
  stack_.push_back(inkCalculate(name, operands));
}

// Each round deals every element once. The order is the same in every reading, so a chat that is laid out
// again says what it said the first time.
void InkStory::shuffle(int container) {
  const int count = expect<int>(pop(), "a count");
  const int step = expect<int>(pop(), "a count");
  // Also keeps the divisions below from dividing by zero and the order from growing huge.
  if (count < 1 || count > longestShuffle || step < 0) throw Error("a shuffle is damaged");
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  // With 3 elements, step 4 is in round 1 and takes the element at position 1 of that round's
  // order.
  std::seed_seq seed{container, step / count};
  std::ranges::shuffle(order, std::minstd_rand(seed));
  stack_.push_back(order[step % count]);
}

// A temporary hides a global of the same name, and those of the frames below are out of sight.
InkValue* InkStory::findVariable(const std::string& name) {
  for (Variables* scope : {&frames_.back().temporaries, &globals_}) {
    if (const auto found = scope->find(name); found != scope->end()) return &found->second;
  }
  return nullptr;
}

const InkValue& InkStory::variable(const std::string& name) {
  if (const InkValue* value = findVariable(name)) return *value;
  throw Error("the variable \"{}\" has no value yet", name);
}

void InkStory::assign(const std::string& name) {
  // A name that neither scope knows becomes a global. The pointer stays good, as pop touches only
  // the stack.
  InkValue* known = findVariable(name);
  (known ? *known : globals_[name]) = pop();
}

void InkStory::duplicate() {
  const InkValue value = pop();
  stack_.insert(stack_.end(), 2, value);
}

InkValue InkStory::pop() {
  if (stack_.empty()) throw Error("a value is missing");
  InkValue value = std::move(stack_.back());
  stack_.pop_back();
  return value;
}

}  // namespace mt
