#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

// How fields and arguments turn into Values and back. Another type joins in with a Codec of its own.
namespace mt {

class Object;
class TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& typeOf();

class MissingObject : public ContentError {
 public:
  using ContentError::ContentError;
};

// Finds the objects that content refers to. This one looks in the running scene.
class Resolver {
 public:
  explicit Resolver(Object* self = nullptr) : self_(self) {}
  virtual ~Resolver() = default;

  // "." is the own object, "./A/B" and "../A" are relative to it, and anything else is a name or the end of
  // a path. Fails at `source` when there is no such object.
  Object& object(std::string_view path, const Value& source) const;

 protected:
  virtual Object& named(std::string_view path, const Value& source) const;
  [[noreturn]] static void missing(const Value& source, std::string_view message);

 private:
  Object* self_;
};

template <class T>
struct Codec;

template <class T>
T fromValue(const Value& value, const Resolver& resolver = Resolver()) {
  T result{};
  Codec<T>::read(value, result, resolver);
  return result;
}

template <class T>
Value toValue(const T& value) {
  if constexpr (std::is_convertible_v<const T&, const char*> || std::is_convertible_v<const T&, Tracked*>) {
    return Value(value);
  } else {
    return Codec<T>::write(value);
  }
}

// Vectors are lists (z may be left out; one number fills all), rotations Euler angles, rectangles
// [x, y, width, height], and colours "#rrggbb", "#rrggbbaa", a list, or a name from `colors`.
template <class T, class... Any>
concept OneOf = (std::same_as<T, Any> || ...);
template <class T>
concept BasicValue = OneOf<T, bool, int, unsigned, std::uint8_t, std::int64_t, float, double, std::string,
                           Vec2, Vec3, Vec4, Quat, Color, Rect, Value>;
template <BasicValue T>
struct Codec<T> {
  static void read(const Value& value, T& out, const Resolver&);
  static Value write(const T& value);
};

// An enumeration is named by a function beside it (a friend, when it is nested):
//   inline EnumNames namesOf(Side) { return {{"Left", Side::Left}, {"Right", Side::Right}}; }
struct EnumName {
  template <class E>
  EnumName(const char* name, E value) : name(name), value(int(value)) {}
  const char* name;
  int value;
};
using EnumNames = std::vector<EnumName>;

namespace detail {
int readEnum(const Value& value, const EnumNames& names);
Value writeEnum(int value, const EnumNames& names);
void readRecord(const Value& value, const TypeInfo& type, void* record, const Resolver& resolver);
Value writeRecord(const TypeInfo& type, const void* record);
Tracked* readReference(const Value& value, const Resolver& resolver, const std::type_info& type,
                       bool (*fits)(Tracked*));
}  // namespace detail

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
  static void read(const Value& value, E& out, const Resolver&) {
    out = E(detail::readEnum(value, namesOf(E{})));
  }
  static Value write(E value) { return detail::writeEnum(int(value), namesOf(E{})); }
};

// A plain record with `static void describe(Type<R>&)`; written as a map. Keys left out keep their value.
template <class R>
concept Record = !std::derived_from<R, Tracked> && requires(Type<R> & type) {
  R::describe(type);
};

template <Record R>
struct Codec<R> {
  static void read(const Value& value, R& out, const Resolver& resolver) {
    detail::readRecord(value, typeOf<R>(), &out, resolver);
  }
  static Value write(const R& record) { return detail::writeRecord(typeOf<R>(), &record); }
};

template <Record R>
struct Codec<std::shared_ptr<R>> {
  static void read(const Value& value, std::shared_ptr<R>& out, const Resolver& resolver) {
    if (value.isNull()) return out.reset();
    if (!out) out = std::make_shared<R>();
    Codec<R>::read(value, *out, resolver);
  }
  static Value write(const std::shared_ptr<R>& record) { return record ? Codec<R>::write(*record) : Value(); }
};

// An object's path; for a component, the path of the object that carries it.
template <class T>
struct Codec<T*> {
  static void read(const Value& value, T*& out, const Resolver& resolver) {
    const auto fits = [](Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
    out = dynamic_cast<T*>(detail::readReference(value, resolver, typeid(T), fits));
  }
  static Value write(T* target) { return Value(static_cast<Tracked*>(target)); }
};

template <class T>
struct Codec<Ref<T>> {
  static void read(const Value& value, Ref<T>& out, const Resolver& resolver) {
    out = fromValue<T*>(value, resolver);
  }
  static Value write(const Ref<T>& ref) { return Codec<T*>::write(ref.get()); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void read(const Value& value, std::optional<T>& out, const Resolver& resolver) {
    if (value.isNull()) return out.reset();
    Codec<T>::read(value, out ? *out : out.emplace(), resolver);
  }
  static Value write(const std::optional<T>& value) { return value ? Codec<T>::write(*value) : Value(); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void read(const Value& value, std::vector<T>& out, const Resolver& resolver) {
    out.clear();
    for (const Value& item : value.asList()) out.push_back(fromValue<T>(item, resolver));
  }
  static Value write(const std::vector<T>& list) {
    Value::List items;
    for (const T& item : list) items.push_back(Codec<T>::write(item));
    return items;
  }
};

template <class T, std::size_t size>
struct Codec<std::array<T, size>> {
  static void read(const Value& value, std::array<T, size>& out, const Resolver& resolver) {
    if (value.asList().size() != size) value.fail(fmt::format("expected a list of {}", size));
    for (std::size_t i = 0; i < size; ++i) Codec<T>::read(value.asList()[i], out[i], resolver);
  }
  static Value write(const std::array<T, size>& list) {
    return toValue(std::vector<T>(list.begin(), list.end()));
  }
};

template <class T>
struct Codec<OrderedMap<T>> {
  static void read(const Value& value, OrderedMap<T>& out, const Resolver& resolver) {
    out.clear();
    for (const auto& [key, item] : value.asMap()) Codec<T>::read(item, out[key], resolver);
  }
  static Value write(const OrderedMap<T>& map) {
    Value::Map entries;
    for (const auto& [key, item] : map) entries.emplace_back(key, Codec<T>::write(item));
    return entries;
  }
};

}  // namespace mt
