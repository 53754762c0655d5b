#pragma once

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"

// Makes a component known to scenes, under its class's name. Once, in its .cpp file, inside namespace mt.
#define REGISTER_COMPONENT(T) \
  [[maybe_unused]] static const bool registered##T = ::mt::types::add(typeid(T), &::mt::typeOf<T>)

namespace mt {

enum FieldRule { optional, required };

// A pointer to a member with its type erased, so that all fields of one type share their code.
class MemberPointer {
 public:
  MemberPointer() = default;
  template <class P>
  explicit MemberPointer(P pointer) {
    static_assert(sizeof(P) <= sizeof(bytes_));
    std::memcpy(bytes_, &pointer, sizeof(P));
  }
  template <class P>
  P as() const {
    P pointer;
    std::memcpy(&pointer, bytes_, sizeof(P));
    return pointer;
  }

 private:
  char bytes_[2 * sizeof(void*)] = {};
};

// `self` below is a Component* for components, and the record's address for records.
struct Field {
  void set(void* self, const Value& value, const Resolver& resolver = Resolver()) const;
  Value get(const void* self) const { return reader(*this, const_cast<void*>(self)); }
  // Without going through a Value, for animation. M must be the field's `type`.
  template <class M>
  void assign(void* self, const M& value) const {
    assigner(*this, self, &value);
  }

  std::string_view name;
  FieldRule rule = optional;
  const std::type_info* type = nullptr;
  MemberPointer getter, setter;
  Value (*reader)(const Field&, void*) = nullptr;
  void (*writer)(const Field&, void*, const Value&, const Resolver&) = nullptr;  // null when read-only
  void (*assigner)(const Field&, void*, const void*) = nullptr;
};

struct Method {
  // Arguments beyond `arity` are ignored. A Sequence that the method returns is started on the component.
  Value call(void* self, std::span<const Value> args, const Resolver& resolver = Resolver()) const;

  std::string_view name;
  std::size_t arity = 0;
  MemberPointer pointer;
  Value (*caller)(const Method&, void*, const Value*, const Resolver&) = nullptr;
};

class TypeInfo {
 public:
  explicit TypeInfo(const std::type_info& type);

  const Field* findField(std::string_view name) const;
  const Method* findMethod(std::string_view name) const;
  // These fail at `source`, with the names that would have been right.
  const Field& field(std::string_view name, const Value& source) const;
  const Method& method(std::string_view name, const Value& source) const;
  bool isA(const TypeInfo& other) const;

  std::string name;
  const TypeInfo* base = nullptr;
  std::vector<Field> fields;  // inherited ones first
  std::vector<Method> methods;
  Component* (*construct)() = nullptr;

 private:
  template <class>
  friend class Type;
  void inherit(const TypeInfo& from);
  void add(const Field& field);
  void add(const Method& method);
};

std::string typeName(const std::type_info& type);  // without the namespace

namespace types {
bool add(const std::type_info& type, const TypeInfo& (*info)());
const TypeInfo* find(std::string_view name);
std::vector<std::string> names();
}  // namespace types

// What `static void describe(Type<T>&)` fills in. A row serves scenes, messages, animation, stories and
// tests.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {
    if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) inherit<Component>();
    if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>) {
      info.construct = []() -> Component* { return new T(); };
    }
  }

  // Takes over the rows of a base component.
  template <std::derived_from<Component> Base>
  Type& inherit() {
    info_.inherit(typeOf<Base>());
    return *this;
  }

  template <class M, class Owner>
  requires(!std::is_function_v<M>) Type& field(std::string_view name, M Owner::*member,
                                               FieldRule rule = optional) {
    using P = M T::*;
    info_.add(Field{name,
                    rule,
                    &typeid(M),
                    MemberPointer(P(member)),
                    {},
                    [](const Field& f, void* self) { return Codec<M>::write(of(self).*f.getter.as<P>()); },
                    [](const Field& f, void* self, const Value& value, const Resolver& resolver) {
                      Codec<M>::read(value, of(self).*f.getter.as<P>(), resolver);
                    },
                    [](const Field& f, void* self, const void* value) {
                      of(self).*f.getter.as<P>() = *static_cast<const M*>(value);
                    }});
    return *this;
  }

  // A field behind a getter and a setter. A scene calls the setter before onCreate, once every object and
  // component exists.
  template <class Get, class Set>
  Type& property(std::string_view name, Get getter, Set setter, FieldRule rule = optional) {
    using M = Result<Get>;
    Field row = readOnlyField(name, getter);
    row.rule = rule;
    row.setter = MemberPointer(setter);
    row.writer = [](const Field& f, void* self, const Value& value, const Resolver& resolver) {
      (of(self).*f.setter.as<Set>())(fromValue<M>(value, resolver));
    };
    row.assigner = [](const Field& f, void* self, const void* value) {
      (of(self).*f.setter.as<Set>())(*static_cast<const M*>(value));
    };
    info_.add(row);
    return *this;
  }

  template <class Get>
  Type& property(std::string_view name, Get getter) {
    info_.add(readOnlyField(name, getter));
    return *this;
  }

  template <class R, class Owner, class... Args>
  Type& method(std::string_view name, R (Owner::*pointer)(Args...)) {
    return addMethod<R (T::*)(Args...), R, Args...>(name, pointer);
  }
  template <class R, class Owner, class... Args>
  Type& method(std::string_view name, R (Owner::*pointer)(Args...) const) {
    return addMethod<R (T::*)(Args...) const, R, Args...>(name, pointer);
  }

 private:
  template <class Get>
  using Result = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;

  static T& of(void* self) {
    if constexpr (std::derived_from<T, Component>) {
      return *static_cast<T*>(static_cast<Component*>(self));
    } else {
      return *static_cast<T*>(self);
    }
  }

  template <class Get>
  static Field readOnlyField(std::string_view name, Get getter) {
    return {name, optional, &typeid(Result<Get>), MemberPointer(getter), {}, [](const Field& f, void* self) {
              return Codec<Result<Get>>::write((of(self).*f.getter.as<Get>())());
            }};
  }

  template <class P, class R, class... Args>
  Type& addMethod(std::string_view name, P pointer) {
    info_.add(Method{name, sizeof...(Args), MemberPointer(pointer),
                     [](const Method& m, void* self, const Value* args, const Resolver& resolver) {
                       return invoke<R, Args...>(of(self), m.pointer.as<P>(), args, resolver,
                                                 std::index_sequence_for<Args...>());
                     }});
    return *this;
  }

  template <class R, class... Args, class P, std::size_t... i>
  static Value invoke(T& self, P pointer, [[maybe_unused]] const Value* args,
                      [[maybe_unused]] const Resolver& resolver, std::index_sequence<i...>) {
    if constexpr (std::is_void_v<R>) {
      (self.*pointer)(fromValue<std::remove_cvref_t<Args>>(args[i], resolver)...);
      return {};
    } else if constexpr (std::same_as<R, Sequence>) {
      self.start((self.*pointer)(fromValue<std::remove_cvref_t<Args>>(args[i], resolver)...));
      return {};
    } else {
      return toValue((self.*pointer)(fromValue<std::remove_cvref_t<Args>>(args[i], resolver)...));
    }
  }

  TypeInfo& info_;
};

// A component without a describe of its own has only what every component has.
template <class T>
const TypeInfo& typeOf() {
  static const TypeInfo info = [] {
    TypeInfo built(typeid(T));
    Type<T> type(built);
    if constexpr (requires { T::describe(type); }) T::describe(type);
    return built;
  }();
  return info;
}

}  // namespace mt
