#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"

// Lets stories write `keyword ARGS... key=value`; bare arguments fill the described fields in order.
#define REGISTER_COMMAND(T, keyword)                 \
  [[maybe_unused]] static const bool registered##T = \
      ::mt::StoryCommand::add(keyword, &::mt::StoryCommand::make<T>)

namespace mt {

class StoryFlowchart;
struct StoryBlock;
struct StoryScript;

// Where a running block stands. A command steers by changing `next` or `jump`.
struct StoryCursor {
  static constexpr int end = 1 << 30;

  StoryFlowchart& flowchart;
  const StoryBlock* block;
  int index = 0;
  int next = 0;
  const StoryBlock* jump = nullptr;
};

// One step of a block.
class StoryCommand {
 public:
  using CommandAction = Event<const std::string&, int, const std::type_info&>;
  // Before every command: its block, its index there and its class.
  static inline CommandAction OnCommandEvent;

  virtual ~StoryCommand() = default;

  // A command that goes on at once overrides OnEnter; one that holds the block overrides perform.
  virtual void OnEnter(StoryCursor&) const {}
  virtual Sequence perform(StoryCursor& cursor) const;

  // Once the whole script is read: throws ContentError on a name that the script itself does not know.
  virtual void validate(const StoryScript&) const {}
  // For the linter, with the scene built but not running: the same for names outside the script.
  virtual void lint() const {}
  // The scene is left, or control goes back to the game: nothing need follow.
  virtual bool endsPath() const { return false; }
  // What the scene must provide; empty for none.
  virtual std::string characterNeeded() const { return {}; }
  virtual std::string viewNeeded() const { return {}; }

  Value source;  // where it was written

  using Maker = std::shared_ptr<StoryCommand> (*)(const std::vector<std::string>& words, const Value& source);
  static bool add(std::string keyword, Maker maker);
  static Maker find(std::string_view keyword);
  static std::vector<std::string> keywords();

  template <class T>
  static std::shared_ptr<StoryCommand> make(const std::vector<std::string>& words, const Value& source) {
    auto command = std::make_shared<T>();
    fill(typeOf<T>(), command.get(), words, source);
    return command;
  }

 private:
  static void fill(const TypeInfo& type, void* command, const std::vector<std::string>& words,
                   const Value& source);
};

}  // namespace mt
