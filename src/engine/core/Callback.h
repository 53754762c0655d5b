#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Codec.h"

namespace mt {

class Component;
struct Field;
struct Method;

// One call written in content: `Door.Ring`, `./Lamp.SetLevel 0.5`, `Sign.Text.text "Back soon"`,
// `Door.SetActive false`. The member is a registered method or field; name the component's type when two have
// that member. The own object is written `.Ring`.
class WiredCall {
 public:
  WiredCall(const Value& source, const Resolver& resolver);

  // Arguments written in the content come first, then these. Nothing happens once the target is gone.
  Value operator()(const Value::List& extra = {}) const;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  Ref<Component> component_;
  const Method* method_ = nullptr;
  const Field* field_ = nullptr;
  Value::List args_;
};

// Splits `word "two words" [1, 2] key=3` at blanks outside quotes and brackets.
std::vector<std::string> splitWords(std::string_view line);
// One such word as a value that was written at `source`.
Value parseWord(const std::string& word, const Value& source);

// A field that scenes fill with calls (`onClick: [Door.Ring]`) and that code can add to.
class Callback {
 public:
  template <class... Args>
  void operator()(const Args&... args) const {
    if (!empty()) invoke(Value::List{toValue(args)...});
  }
  // Runs for as long as `owner` lives.
  void add(Tracked& owner, std::function<void()> listener);
  void clearListeners() { listeners_.clear(); }
  bool empty() const { return calls_.empty() && listeners_.empty(); }

 private:
  friend struct Codec<Callback>;
  struct Listener {
    Ref<Tracked> owner;
    std::function<void()> call;
  };
  void invoke(const Value::List& args) const;

  std::vector<WiredCall> calls_;
  std::vector<Listener> listeners_;
};

template <>
struct Codec<Callback> {
  static void read(const Value& value, Callback& out, const Resolver& resolver);
  static Value write(const Callback& callback);
};

}  // namespace mt
