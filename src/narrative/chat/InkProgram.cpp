/*
 * Parses the JSON of a compiled ink story and flattens its tree of containers into one list of
 * instructions. Each container is opened by an Enter and laid out item by item, while the paths of
 * diverts are only noted; once the containers have their addresses, the paths are turned into
 * targets. Whatever is not recognised is refused with an Error, to which parse adds the label.
 */
#include "narrative/chat/InkProgram.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace mt {
namespace {

using Json = nlohmann::json;
using Op = InkProgram::Op;
using Instruction = InkProgram::Instruction;
using Container = InkProgram::Container;

constexpr int inkVersion = 21;
constexpr int deepestNesting = 200;
constexpr int startOnlyFlag = 4;

// Values and text never share an instruction, so the brackets around an expression need none.
const std::map<std::string_view, Op> commands = {{"ev", Op::Nothing},
                                                 {"/ev", Op::Nothing},
                                                 {"nop", Op::Nothing},
                                                 {"\n", Op::Newline},
                                                 {"<>", Op::Glue},
                                                 {"str", Op::BeginString},
                                                 {"/str", Op::EndString},
                                                 {"void", Op::Push},
                                                 {"pop", Op::Pop},
                                                 {"du", Op::Duplicate},
                                                 {"out", Op::Print},
                                                 {"->->", Op::TunnelReturn},
                                                 {"readc", Op::VisitsOfValue},
                                                 {"choiceCnt", Op::ChoiceCount},
                                                 {"visit", Op::SequenceStep},
                                                 {"seq", Op::Shuffle},
                                                 {"done", Op::Done},
                                                 {"end", Op::End}};

// The keys of instructions that name a variable, and of those that name a path.
const std::map<std::string, Op> variableKeys = {{"VAR?", Op::Get}, {"VAR=", Op::Set}, {"temp=", Op::Declare}};
const std::map<std::string, Op> pathKeys = {{"->", Op::Divert},
                                            {"->t->", Op::Tunnel},
                                            {"^->", Op::PushTarget},
                                            {"CNT?", Op::VisitsOfTarget},
                                            {"*", Op::Offer}};

// Looked at only once an item has been refused, to give the message a readable reason.
const std::map<std::string_view, std::string_view> unsupportedFeatures = {
    {"f()", "functions"},  {"~ret", "functions"},   {"x()", "external functions"},
    {"thread", "threads"}, {"#", "tags"},           {"^var", "ref parameters"},
    {"list", "lists"},     {"rnd", "RANDOM"},       {"srnd", "SEED_RANDOM"},
    {"turn", "TURNS"},     {"turns", "TURNS_SINCE"}};

// An object is matched by its keys, a word by its whole text. What the table lacks is named by its
// first key or shown as JSON.
[[noreturn]] void refuse(const Json& item) {
  for (const auto& [token, feature] : unsupportedFeatures) {
    if (item.is_object() ? item.contains(token) : item == token) {
      throw Error("unsupported ink: {} (\"{}\")", feature, token);
    }
  }
  throw Error("unsupported ink: {}", item.is_object() && !item.empty() ? item.begin().key() : item.dump());
}

// Lays the tree out. A container is a list of items whose last is null, or a map of its name, its flags and
// the containers that only a divert can reach.
class Assembler {
 public:
  explicit Assembler(InkProgram& program) : program_(program) {}

  // Paths may lead forwards to containers that are not laid out yet, so they wait until the whole
  // tree is in place.
  void assemble(const Json& root) {
    addBranch(root, Container::none, "", 0);
    for (const auto& [address, path] : paths_) {
      Instruction& instruction = program_.code[address];
      instruction.target = resolve(path, instruction.container);
    }
  }

 private:
  struct Branch {
    const Json* content;
    int parent;
    std::string name;
  };

  // Branches follow the whole run of code that they belong to, so that nothing runs on into them.
  void addBranch(const Json& content, int parent, const std::string& name, int depth) {
    std::vector<Branch> branches;
    const int container = addContainer(content, parent, name, depth, branches);
    // Ends the run of code. Nested containers get no such end, so the flow leaves them for the
    // next item of their parent.
    emit({Op::LooseEnd}, container);
    for (const Branch& branch : branches) addBranch(*branch.content, branch.parent, branch.name, depth + 1);
  }

  // Emits the container and those nested in its list, and returns its index. Containers that are
  // only named among the extras are handed back in branches, for addBranch to lay out after this
  // run of code.
  int addContainer(const Json& content, int parent, std::string name, int depth,
                   std::vector<Branch>& branches) {
    // Bounds the recursion, which follows the nesting of the JSON.
    if (depth > deepestNesting) throw Error("the story is nested too deeply");
    if (!content.is_array() || content.empty() || !(content.back().is_null() || content.back().is_object())) {
      throw Error("a container is damaged");
    }
    // When this is null, contains says false and items() is empty, so a container without extras
    // needs no case of its own.
    const Json& extras = content.back();
    if (extras.contains("#n")) name = extras["#n"];
    const int container = openContainer(parent, name);
    program_.containers[container].countsAtStartOnly =
        extras.contains("#f") && (extras["#f"].get<int>() & startOnlyFlag);

    for (std::size_t i = 0; i + 1 < content.size(); ++i) {
      // The address that the next instruction will get, which holds for a plain item.
      InkTarget item{int(program_.code.size()), container};
      if (content[i].is_array()) {
        // A nested container is reached at its start, after its Enter, because a jump counts the
        // visits itself; landing on the Enter would count one twice.
        item = program_.startOf(addContainer(content[i], container, "", depth + 1, branches));
      } else {
        emit(read(content[i]), container);
      }
      // Looked up by index again, since nested containers have made the vector grow and may have
      // moved this one.
      program_.containers[container].items.push_back(item);
    }
    // Keys with a # describe the container itself; the others name its branches.
    for (const auto& [key, branch] : extras.items()) {
      if (!key.starts_with('#')) branches.push_back({&branch, container, key});
    }
    return container;
  }

  // The Enter is emitted before the container is stored, so its index is worked out beforehand and
  // start falls just behind the Enter. The reference to the outer container must not be used after
  // the push_back, which can move it. A container without a name shares its parent's path: inside
  // "knot", "stitch" becomes "knot.stitch" and a nameless one stays "knot".
  int openContainer(int parent, const std::string& name) {
    const int index = int(program_.containers.size());
    emit({Op::Enter}, index);
    Container container;
    container.parent = parent;
    container.start = int(program_.code.size());
    if (parent != Container::none) {
      Container& outer = program_.containers[parent];
      container.path = outer.path + (outer.path.empty() || name.empty() ? "" : ".") + name;
      if (!name.empty()) outer.named[name] = index;
    }
    program_.containers.push_back(std::move(container));
    return index;
  }

  void emit(Instruction instruction, int container) {
    instruction.container = container;
    program_.code.push_back(std::move(instruction));
  }

  Instruction read(const Json& item) {
    if (item.is_boolean()) return {.op = Op::Push, .value = item.get<bool>()};
    if (item.is_number_integer()) return {.op = Op::Push, .value = item.get<int>()};
    if (item.is_number()) return {.op = Op::Push, .value = item.get<float>()};
    if (!item.is_string()) return readKeyed(item);

    const std::string word = item;
    // Tested first, so that "^+" writes a plus sign while "+" calculates.
    if (word.starts_with('^')) return {Op::Write, word.substr(1)};
    if (commands.contains(word)) return {commands.at(word)};
    if (inkArity(word) > 0) return {Op::Calculate, word};
    refuse(item);
  }

  Instruction readKeyed(const Json& item) {
    for (const auto& [key, op] : variableKeys) {
      if (item.contains(key)) return {op, item[key]};
    }
    for (const auto& [key, op] : pathKeys) {
      if (!item.contains(key)) continue;
      const bool byVariable = (op == Op::Divert || op == Op::Tunnel) && item.value("var", false);
      // Notes the address that the instruction is about to get, so the caller must emit it before
      // anything else. A divert by variable has no path to look up: its text is the variable's
      // name and its target stays empty.
      if (!byVariable) paths_.emplace_back(program_.code.size(), item[key]);
      return {
          .op = op, .text = item[key], .conditional = item.value("c", false), .flags = item.value("flg", 0)};
    }
    refuse(item);
  }

  // Steps are names, item numbers and "^" for the parent. ".^" is the container that holds the path.
  InkTarget resolve(const std::string& path, int from) const {
    // The pieces of ".^.^.2" are "", "^", "^" and "2". The first two stand for the container
    // itself, so the walk begins at the third: up to the parent, then to its item 2. Other paths
    // begin at the root, which has index 0.
    const bool relative = path.starts_with(".^");
    std::optional<InkTarget> place = program_.startOf(relative ? from : 0);
    const std::vector<std::string> steps = split(path, ".");
    for (std::size_t i = relative ? 2 : 0; i < steps.size() && place; ++i) {
      place = follow(program_.containers[place->container], steps[i]);
    }
    if (!place) throw Error("the path \"{}\" leads nowhere", path);
    return *place;
  }

  std::optional<InkTarget> follow(const Container& container, const std::string& step) const {
    if (step == "^" && container.parent != Container::none) return program_.startOf(container.parent);
    if (container.named.contains(step)) return program_.startOf(container.named.at(step));
    // Starts out of range, because from_chars leaves it alone for an empty step or a number too
    // large to hold, and both are then refused. Comparing with the end refuses a step such as
    // "2a".
    std::size_t index = container.items.size();
    const char* end = step.data() + step.size();
    if (std::from_chars(step.data(), end, index).ptr != end || index >= container.items.size()) return {};
    return container.items[index];
  }

  InkProgram& program_;
  std::vector<std::pair<std::size_t, std::string>> paths_;  // by address, until everything has one
};

}  // namespace

std::shared_ptr<InkProgram> InkProgram::load(const ResourceFile& file) {
  return parse(file.read(), file.label);
}

std::shared_ptr<InkProgram> InkProgram::parse(std::string_view json, const std::string& label) {
  auto program = std::make_shared<InkProgram>();
  program->label = label;
  try {
    const Json story = Json::parse(json);
    const int version = story.at("inkVersion");
    if (version != inkVersion) throw Error("unsupported ink: version {}, not {}", version, inkVersion);
    // An empty set of lists is harmless; only a story that defines some is refused.
    if (story.contains("listDefs") && !story["listDefs"].empty()) refuse("list");
    Assembler(*program).assemble(story.at("root"));
  } catch (const Json::exception& error) {
    // Covers broken syntax as well as missing keys and values of the wrong type, so callers meet
    // only Error.
    throw Error("{}:1: not a compiled ink story: {}", label, error.what());
  } catch (const Error& error) {
    throw Error("{}:1: {}", label, error.what());
  }
  return program;
}

// Walks up the parents until it meets outer or runs out. Starting from none gives false for each
// real container, which makes a jump from nowhere count as an arrival from outside.
bool InkProgram::isInside(int container, int outer) const {
  while (container != Container::none && container != outer) container = containers[container].parent;
  return container == outer;
}

}  // namespace mt
