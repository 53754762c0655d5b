/*
 * Implements a value that is null, a flag, a number, a text, a list, a map or a reference to an
 * object or component. Flags and numbers keep their spelling beside the number, for json, asText
 * and comparison. Accessors check the kind and report a mismatch through fail, which throws a
 * ContentError that starts with the file and line given to locate, if there are any.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Strings.h"

namespace mt {
namespace {

std::string quote(std::string_view text) {
  std::string result = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      result += {'\\', c};
    } else if (c == '\n') {
      result += "\\n";
    } else if (c >= 0 && c < ' ') {
      result += fmt::format("\\u{:04x}", int(c));
    } else {
      result += c;
    }
  }
  return result + '"';
}

std::string pathOf(const Tracked* target) {
  if (const auto* component = dynamic_cast<const Component*>(target)) return component->object().path();
  if (const auto* object = dynamic_cast<const Object*>(target)) return object->path();
  return "";
}

}  // namespace

Value::Value() = default;
Value::Value(bool flag) : kind_(Kind::Bool), number_(flag), text_(flag ? "true" : "false") {}
Value::Value(int number) : Value(double(number)) {}
// Formatted as a float: 0.1f is spelled "0.1", while the same number as a double would be
// 0.10000000149011612.
Value::Value(float number) : kind_(Kind::Number), number_(number), text_(fmt::format("{}", number)) {}
Value::Value(double number) : kind_(Kind::Number), number_(number), text_(fmt::format("{}", number)) {}
Value::Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
// Copies of a list or map value share one container.
Value::Value(List items) : kind_(Kind::List), items_(std::make_shared<List>(std::move(items))) {}
Value::Value(Map entries) : kind_(Kind::Map), entries_(std::make_shared<Map>(std::move(entries))) {}
Value::Value(Tracked* target) : kind_(target ? Kind::Reference : Kind::Null), target_(target) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::scalar(std::string word) {
  if (word == "true" || word == "false") return word == "true";
  if (word == "null" || word == "~") return {};
  // The spelling is kept even for numbers: "007" is 7 with the text "007". "12px" stops early and
  // "inf" is not finite, so both stay texts.
  Value value(std::move(word));
  const char* end = value.text_.data() + value.text_.size();
  const auto [stop, fault] = std::from_chars(value.text_.data(), end, value.number_);
  if (fault == std::errc() && stop == end && std::isfinite(value.number_)) value.kind_ = Kind::Number;
  return value;
}

std::string Value::json() const {
  std::vector<std::string> parts;
  switch (kind_) {
    case Kind::Null:
      break;
    case Kind::Bool:
    case Kind::Number:
      return text_;
    case Kind::Text:
      return quote(text_);
    case Kind::List:
      for (const Value& item : *items_) parts.push_back(item.json());
      return "[" + join(parts, ",") + "]";
    case Kind::Map:
      for (const auto& [key, item] : *entries_) parts.push_back(quote(key) + ":" + item.json());
      return "{" + join(parts, ",") + "}";
    case Kind::Reference:
      // Without a target this falls out of the switch to "null".
      if (target_) return quote(pathOf(target_));
  }
  return "null";
}

bool Value::asBool() const {
  if (kind_ != Kind::Bool) failKind("true or false");
  return number_ != 0;
}

double Value::asNumber() const {
  if (!isNumber()) failKind("a number");
  return number_;
}

int Value::asInt() const {
  using Limits = std::numeric_limits<int>;
  // The range is checked before the cast, which is undefined for a double that int cannot hold.
  // 2.0 passes, 2.5 does not.
  if (!isNumber() || number_ != std::floor(number_) || number_ < Limits::min() || number_ > Limits::max()) {
    failKind("a whole number");
  }
  return int(number_);
}

const std::string& Value::asText() const {
  if (!isText() && !isNumber() && kind_ != Kind::Bool) failKind("a text");
  return text_;
}

const Value::List& Value::asList() const {
  // Null counts as an empty list; static, because a reference to it is returned.
  static const List none;
  if (isNull()) return none;
  if (!isList()) failKind("a list");
  return *items_;
}

const Value::Map& Value::asMap() const {
  static const Map none;
  if (isNull()) return none;
  if (!isMap()) failKind("a map");
  return *entries_;
}

// A null value finds nothing; any other kind than a map fails in asMap.
const Value* Value::find(std::string_view key) const {
  for (const auto& [name, item] : asMap()) {
    if (name == key) return &item;
  }
  return nullptr;
}

const Value& Value::at(std::string_view key) const {
  const Value* found = find(key);
  // fail throws, so found is not null below.
  if (!found) fail(fmt::format("missing key \"{}\"", key));
  return *found;
}

void Value::allowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [name, item] : asMap()) {
    if (std::ranges::count(keys, name) == 0) {
      // Fails at the entry, so the message gives the place of the unknown key, not of the whole
      // map.
      item.fail(unknownName("key", name, std::vector<std::string>(keys.begin(), keys.end())));
    }
  }
}

Value& Value::locate(std::shared_ptr<const std::string> file, int line) {
  file_ = std::move(file);
  line_ = line;
  return *this;
}

std::string Value::where() const {
  return file_ && !file_->empty() ? fmt::format("{}:{}", *file_, line_) : "";
}

void Value::fail(std::string_view message) const {
  const std::string place = where();
  throw ContentError("{}{}{}", place, place.empty() ? "" : ": ", message);
}

void Value::failKind(std::string_view expected) const {
  fail(fmt::format("expected {}, found {}", expected, isMap() ? "a map" : isList() ? "a list" : json()));
}

bool Value::operator==(const Value& other) const {
  // A reference equals a text that holds its target's path, and one without a target equals null.
  if (kind_ == Kind::Reference || other.kind_ == Kind::Reference) return json() == other.json();
  // Kinds must match, so 1 and the text "1" differ. For numbers one of three tests is enough:
  // content spelled 0.10 equals 0.1f only by the last, which reads both spellings as doubles.
  if (kind_ != other.kind_) return false;
  if (isList()) return *items_ == *other.items_;
  if (isMap()) return *entries_ == *other.entries_;
  // Fields are floats and content is read as doubles; the spelling tells when they mean the same.
  return text_ == other.text_ ||
         (isNumber() && (number_ == other.number_ || scalar(text_).number_ == scalar(other.text_).number_));
}

}  // namespace mt
