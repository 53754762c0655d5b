#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Ref.h"

namespace mt {

// An Error whose message starts with "FILE:LINE: ".
class ContentError : public Error {
 public:
  using Error::Error;
};

// A piece of content, a message's argument or a field's state: like JSON, and it knows where it was written.
// The as...() readers throw ContentError on the wrong kind.
class Value {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Map, Reference };
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;

  Value();
  Value(bool flag);
  Value(int number);
  Value(float number);
  Value(double number);
  Value(std::string text);
  Value(const char* text);
  Value(List items);
  Value(Map entries);
  Value(Tracked* target);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  // Reads YAML, and so JSON too. `file` and `firstLine` are for messages. Safe on any thread.
  static Value parse(std::string_view yaml, std::string_view file = "", int firstLine = 1);
  // An unquoted word: true, false, null, a number, or else text.
  static Value scalar(std::string word);
  std::string json() const;

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isList() const { return kind_ == Kind::List; }
  bool isMap() const { return kind_ == Kind::Map; }

  bool asBool() const;
  double asNumber() const;
  float asFloat() const { return float(asNumber()); }
  int asInt() const;
  const std::string& asText() const;  // a number or flag gives its spelling
  const List& asList() const;         // null gives an empty list
  const Map& asMap() const;           // null gives an empty map
  Tracked* target() const { return target_; }

  const Value* find(std::string_view key) const;
  const Value& at(std::string_view key) const;
  void allowKeys(std::initializer_list<std::string_view> keys) const;

  Value& locate(std::shared_ptr<const std::string> file, int line);
  Value& locateLike(const Value& other) { return locate(other.file_, other.line_); }
  std::string where() const;  // "FILE:LINE", or empty
  [[noreturn]] void fail(std::string_view message) const;

  bool operator==(const Value& other) const;

 private:
  [[noreturn]] void failKind(std::string_view expected) const;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  double number_ = 0;
  std::string text_;
  std::shared_ptr<const List> items_;
  std::shared_ptr<const Map> entries_;
  Ref<Tracked> target_;
  std::shared_ptr<const std::string> file_;
};

}  // namespace mt
