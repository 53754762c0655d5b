/*
 * Turns YAML text into a tree of Values by listening to yaml-cpp's parser events. Scalars and
 * finished containers all pass through add(), which stamps the line and hands the value to the
 * innermost open container, or to `result` when none is open. Lists and maps wait on the `open_`
 * stack until their end event arrives. Syntax errors leave parse() as ContentError too.
 */
#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <sstream>

#include "engine/core/Value.h"

namespace mt {
namespace {

// Builds Values straight from the parser's events, which is much quicker than going through YAML::Node.
class ValueParser : public YAML::EventHandler {
 public:
  ValueParser(std::string_view file, int firstLine)
      : file_(std::make_shared<std::string>(file)), firstLine_(firstLine) {
    // Input without a document fires no value event, so parse() then returns this null, already
    // located.
    result.locate(file_, firstLine);
  }

  [[noreturn]] void fail(const YAML::Mark& mark, std::string_view message) const {
    Value().locate(file_, firstLine_ + std::max(mark.line, 0)).fail(message);
  }

  Value result;

 private:
  struct Open {
    YAML::Mark mark;
    YAML::anchor_t anchor;
    Value::List items;  // a map's keys and values in turn
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add({}, mark, anchor); }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // add() stores an anchor only once its container has closed, so `&a [*a]` arrives here with
    // nothing stored.
    if (!anchors_.contains(anchor)) fail(mark, "an alias stands inside its own anchor");
    add(anchors_[anchor], mark, YAML::NullAnchor);
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // yaml-cpp tags an unquoted scalar "?". So 42 becomes a number, while "42" in quotes stays
    // text.
    const bool plain = tag == "?";
    add(plain ? Value::scalar(text) : Value(text), mark, anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({mark, anchor, {}});
  }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({mark, anchor, {}});
  }

  void OnSequenceEnd() override {
    Open list = close();
    add(std::move(list.items), list.mark, list.anchor);
  }

  void OnMapEnd() override {
    Open map = close();
    Value::Map entries;
    // {a: 1, b: 2} arrives as a, 1, b, 2, so pairs start at 0 and 2.
    for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
      const Value& key = map.items[i];
      for (const auto& earlier : entries) {
        if (earlier.first == key.asText())
          key.fail(fmt::format("the key \"{}\" stands twice", earlier.first));
      }
      // A nested block starts on a later line than its key; errors should point at the key.
      entries.emplace_back(key.asText(), std::move(map.items[i + 1].locateLike(key)));
    }
    add(std::move(entries), map.mark, map.anchor);
  }

  Open close() {
    Open innermost = std::move(open_.back());
    open_.pop_back();
    return innermost;
  }

  void add(Value value, const YAML::Mark& mark, YAML::anchor_t anchor) {
    value.locate(file_, firstLine_ + mark.line);
    // Keeps a copy, so an alias can be given its own line without changing the anchored value.
    if (anchor != YAML::NullAnchor) anchors_[anchor] = value;
    if (open_.empty()) {
      result = std::move(value);
    } else {
      open_.back().items.push_back(std::move(value));
    }
  }

  std::shared_ptr<const std::string> file_;
  int firstLine_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Value> anchors_;
};

}  // namespace

Value Value::parse(std::string_view yaml, std::string_view file, int firstLine) {
  ValueParser handler(file, firstLine);
  std::istringstream stream{std::string(yaml)};
  try {
    YAML::Parser(stream).HandleNextDocument(handler);
  } catch (const YAML::Exception& error) {
    handler.fail(error.mark, error.msg);
  }
  return handler.result;
}

}  // namespace mt
