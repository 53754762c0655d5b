/*
 * Turns lines of text that name an object, a member and arguments into calls on components, and
 * runs them. The object and member are looked up when the text is read, so an unknown name or too
 * many arguments fails then and not when the call is made. A Callback holds such calls beside
 * listeners added by code; invoke runs the calls first, then the listeners whose owners still
 * exist.
 */
#include "engine/core/Callback.h"

#include "engine/core/Object.h"
#include "engine/core/Strings.h"
#include "engine/core/Type.h"

namespace mt {

// Splits at spaces and tabs outside quotes and brackets, and keeps the quotes: Door.open [1, 2] "a
// b" gives three words.
std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false, quoted = false, escaped = false;
  int depth = 0;
  for (const char c : line) {
    if (!quoted && depth <= 0 && (c == ' ' || c == '\t')) {
      inWord = false;
      continue;
    }
    if (!std::exchange(inWord, true)) words.emplace_back();
    words.back() += c;
    if (c == '"' && !escaped) quoted = !quoted;
    // Holds for just the one character after a backslash. The second of two backslashes is itself
    // escaped, so a quote after them closes the string.
    escaped = quoted && c == '\\' && !escaped;
    if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return words;
}

Value parseWord(const std::string& word, const Value& source) {
  try {
    const bool structured = word.starts_with('"') || word.starts_with('[') || word.starts_with('{');
    Value value = structured ? Value::parse(word) : Value::scalar(word);
    return value.locateLike(source);
  } catch (const ContentError& error) {
    source.fail(error.what());
  }
}

WiredCall::WiredCall(const Value& source, const Resolver& resolver) : text_(source.asText()) {
  const std::vector<std::string> words = splitWords(text_);
  // Quotes are dropped from the path, so that an object's name with spaces can be written inside
  // them.
  std::string path = words.empty() ? "" : replaceAll(words[0], "\"", "");
  auto dot = path.rfind('.');
  if (dot == path.npos) source.fail("expected a call such as Object.Method, found " + source.json());
  const std::string member = path.substr(dot + 1);
  path.resize(dot);
  dot = path.rfind('.');
  // In Door.AudioSource.play the middle part is a known type and is cut off, leaving Door. A part
  // that names no type stays in the path, and a lone name before the member is taken as the
  // object.
  const TypeInfo* type = dot == path.npos ? nullptr : types::find(path.substr(dot + 1));
  if (type) path.resize(dot);

  Object& object = resolver.object(path.empty() ? "." : path, source);
  std::vector<std::string> members;
  for (const auto& component : object.components()) {
    const TypeInfo& info = component->type();
    // The first component with the member wins; a type in the path is the way to reach a later
    // one.
    if (component_ || (type && !info.isA(*type))) continue;
    method_ = info.findMethod(member);
    field_ = info.findField(member);
    if (method_ || field_) component_ = component.get();
    for (const Method& method : info.methods) members.emplace_back(method.name);
  }
  if (!component_) source.fail(unknownName("method on " + object.path(), member, members));

  for (std::size_t i = 1; i < words.size(); ++i) args_.push_back(parseWord(words[i], source));
  const std::size_t arity = method_ ? method_->arity : 1;
  // Too few arguments are accepted, because invoke may add its own after these. A field takes one,
  // the value to set.
  if (args_.size() > arity) source.fail(fmt::format("{} takes {} argument(s)", member, arity));
}

Value WiredCall::operator()(const Value::List& extra) const {
  Component* component = component_;
  // The component may have gone since the call was wired; the call then does nothing and gives an
  // empty value.
  if (!component) return {};
  Value::List args = args_;
  args.insert(args.end(), extra.begin(), extra.end());
  const Resolver resolver(&component->object());
  if (method_) return method_->call(component, args, resolver);
  // The wired arguments come first, so a field wired with 5 is set to 5 whatever invoke passes.
  if (!args.empty()) field_->set(component, args[0], resolver);
  return field_->get(component);
}

void Callback::add(Tracked& owner, std::function<void()> listener) {
  // Listeners whose owner has gone are cleared out only here; invoke just skips them.
  std::erase_if(listeners_, [](const Listener& old) { return !old.owner; });
  listeners_.push_back({owner, std::move(listener)});
}

void Callback::invoke(const Value::List& args) const {
  // Copies: a call may rewire this very callback.
  const std::vector<Listener> listeners = listeners_;
  // The listeners were copied before these calls, so one that a call adds waits for the next
  // invoke.
  for (const WiredCall& call : std::vector(calls_)) call(args);
  for (const Listener& listener : listeners) {
    // Checked just before each call, since an earlier one may have destroyed the owner.
    if (listener.owner) listener.call();
  }
}

void Codec<Callback>::read(const Value& value, Callback& out, const Resolver& resolver) {
  out.calls_.clear();
  // A single text stands for a list of one call.
  for (const Value& call : value.isText() ? Value::List{value} : value.asList()) {
    out.calls_.emplace_back(call, resolver);
  }
}

Value Codec<Callback>::write(const Callback& callback) {
  Value::List texts;
  // Only the wired calls are written, as a list even for one; listeners come from code and have no
  // text.
  for (const WiredCall& call : callback.calls_) texts.emplace_back(call.text());
  return texts;
}

}  // namespace mt
