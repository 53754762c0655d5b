#pragma once

#include <algorithm>
#include <array>
#include <concepts>

#include "engine/core/OrderedMap.h"
#include "engine/storage/NrbfGraph.h"

// Saves and loads records in the MS-NRBF format.
//
// A record has a `savedName()` and lists its members, in order, in `static void describe(auto& type)`: the
// same rows that the type registry reads. A list is saved as an array, a map as an array of key and value
// pairs. What several shared_ptrs point to is saved once and comes back as one object.
//
// Only the records that are asked for are ever built. A member that the data lacks keeps its default, so that
// a later version can add one; a member that the record lacks means damage.
namespace mt::nrbf {

// Collects the objects of one graph.
class Encoder {
 public:
  Link reserve() { return {++lastId_}; }
  Link place(Link link, Node node);

  Graph graph;
  std::map<const void*, Value> shared;

 private:
  Id lastId_ = 0;
};

// Hands out the objects of one graph. A few bytes can name one large object many times, so every use is
// charged to an allowance that follows the size of the data.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes);

  Value root() const { return Link{graph_.root}; }

  // Null for a null value.
  template <class Content>
  const Content* find(const Value& value) {
    return std::holds_alternative<Null>(value) ? nullptr : &as<Content>(node(value));
  }
  const Instance& instance(const Value& value, std::string_view className);

  template <class Wanted>
  static const Wanted& as(const auto& variant) {
    if (const Wanted* wanted = std::get_if<Wanted>(&variant)) return *wanted;
    throw Error("a member holds the wrong kind of value");
  }

  std::map<Id, std::shared_ptr<void>> shared;
  int depth = 0;

 private:
  const Node& node(const Value& value);

  Graph graph_;
  size_t allowance_;
};

// How one C++ type is declared, written and read. This general form serves records.
template <class T>
struct Codec {
  static std::string name() { return T::savedName(); }
  static SlotType type() { return {.kind = Kind::Class, .className = name()}; }

  static Value write(Encoder& out, const T& record) {
    static const auto layout = describeClass();
    const Link link = out.reserve();
    Instance instance{layout};
    forEachField([&]<class M>(std::string_view, M T::*member) {
      instance.values.push_back(Codec<M>::write(out, record.*member));
    });
    return out.place(link, std::move(instance));
  }

  static void read(Decoder& in, const Value& value, T& record) {
    const Instance& instance = in.instance(value, name());
    const std::vector<Member>& saved = instance.type->members;
    if (++in.depth > maxDepth) throw Error("records nest too deeply");
    size_t known = 0;
    forEachField([&]<class M>(std::string_view field, M T::*member) {
      const auto found = std::ranges::find(saved, field, &Member::name);
      if (found == saved.end()) return;
      Codec<M>::read(in, instance.values[found - saved.begin()], record.*member);
      ++known;
    });
    if (known != saved.size()) throw Error(name() + " has a member that is not its own");
    --in.depth;
  }

 private:
  template <class Visit>
  struct Fields {
    Fields& field(std::string_view name, auto member) {
      visit(name, member);
      return *this;
    }
    Visit visit;
  };

  template <class Visit>
  static void forEachField(Visit visit) {
    Fields<Visit> fields{visit};
    T::describe(fields);
  }

  static std::shared_ptr<const Class> describeClass() {
    Class layout{name()};
    forEachField([&]<class M>(std::string_view field, M T::*) {
      layout.members.push_back({std::string(field), Codec<M>::type()});
    });
    return std::make_shared<const Class>(std::move(layout));
  }
};

template <class T, Primitive primitive>
struct PrimitiveCodec {
  static SlotType type() { return {Kind::Primitive, primitive}; }
  static Value write(Encoder&, T value) { return value; }
  static void read(Decoder&, const Value& value, T& target) { target = Decoder::as<T>(value); }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, Primitive::Boolean> {};
template <>
struct Codec<DateTime> : PrimitiveCodec<DateTime, Primitive::DateTime> {};
template <>
struct Codec<int> : PrimitiveCodec<int, Primitive::Int32> {
  static std::string name() { return "Int32"; }
};
template <>
struct Codec<float> : PrimitiveCodec<float, Primitive::Single> {
  static std::string name() { return "Single"; }
};

// A null string or array is read as an empty one.
template <class T>
struct BlockCodec {
  static Value write(Encoder& out, const T& block) { return out.place(out.reserve(), block); }
  static void read(Decoder& in, const Value& value, T& target) {
    const T* block = in.find<T>(value);
    target = block ? *block : T();
  }
};

template <>
struct Codec<std::string> : BlockCodec<std::string> {
  static std::string name() { return "String"; }
  static SlotType type() { return {Kind::String}; }
};
template <>
struct Codec<Bytes> : BlockCodec<Bytes> {
  static SlotType type() { return {Kind::PrimitiveArray, Primitive::Byte}; }
};

template <class T>
struct Codec<std::vector<T>> {
  static std::string name() { return Codec<T>::name() + "List"; }

  static SlotType type() {
    const SlotType element = Codec<T>::type();
    if (element.kind == Kind::Primitive) return {Kind::PrimitiveArray, element.primitive};
    if (element.kind == Kind::String) return {Kind::StringArray};
    return {.kind = Kind::Class, .className = element.className + "[]"};
  }

  static Value write(Encoder& out, const auto& items) {
    const Link link = out.reserve();
    Array array{Codec<T>::type()};
    for (const T& item : items) array.values.push_back(Codec<T>::write(out, item));
    return out.place(link, std::move(array));
  }

  static void read(Decoder& in, const Value& value, std::vector<T>& items) {
    items.clear();
    const Array* array = in.find<Array>(value);
    if (!array) return;
    for (const Value& item : array->values) {
      if (!std::same_as<T, std::string> && std::holds_alternative<Null>(item))
        throw Error("a list has a hole");
      Codec<T>::read(in, item, items.emplace_back());
    }
  }
};

template <class T, size_t size>
struct Codec<std::array<T, size>> : Codec<std::vector<T>> {
  static void read(Decoder& in, const Value& value, std::array<T, size>& target) {
    std::vector<T> items;
    Codec<std::vector<T>>::read(in, value, items);
    if (items.size() != size) throw Error("an array has the wrong length");
    std::ranges::move(items, target.begin());
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> : Codec<T> {
  static Value write(Encoder& out, const std::shared_ptr<T>& record) {
    if (!record) return Null{};
    if (const auto found = out.shared.find(record.get()); found != out.shared.end()) return found->second;
    return out.shared[record.get()] = Codec<T>::write(out, *record);
  }

  static void read(Decoder& in, const Value& value, std::shared_ptr<T>& record) {
    record = nullptr;
    if (std::holds_alternative<Null>(value)) return;
    in.instance(value, Codec<T>::name());  // makes the cast below safe
    std::shared_ptr<void>& known = in.shared[std::get<Link>(value).id];
    if (!known) {
      auto fresh = std::make_shared<T>();
      Codec<T>::read(in, value, *fresh);
      known = fresh;
    }
    record = std::static_pointer_cast<T>(known);
  }
};

// One pair of a map, as it is saved.
template <class Key, class Mapped>
struct Entry {
  static void describe(auto& type) { type.field("key", &Entry::key).field("value", &Entry::value); }
  static std::string savedName() { return Codec<Key>::name() + "To" + Codec<Mapped>::name(); }

  Key key{};
  Mapped value{};
};

template <class Map, class Key, class Mapped>
struct MapCodec : Codec<std::vector<Entry<Key, Mapped>>> {
  using Entries = std::vector<Entry<Key, Mapped>>;
  // Filling an OrderedMap takes quadratic time. Real maps hold a few hundred entries at most.
  static constexpr size_t maxEntries = 10'000;

  static Value write(Encoder& out, const Map& map) {
    Entries entries;
    for (const auto& [key, value] : map) entries.push_back({key, value});
    return Codec<Entries>::write(out, entries);
  }

  static void read(Decoder& in, const Value& value, Map& map) {
    Entries entries;
    Codec<Entries>::read(in, value, entries);
    if (entries.size() > maxEntries) throw Error("a map is too large");
    map.clear();
    for (auto& entry : entries) {
      if constexpr (requires { entry.value.get(); }) {
        if (!entry.value) throw Error("a map has a hole");
      }
      map[entry.key] = std::move(entry.value);
    }
  }
};

template <class T>
struct Codec<OrderedMap<T>> : MapCodec<OrderedMap<T>, std::string, T> {};
template <class T>
struct Codec<std::map<int, T>> : MapCodec<std::map<int, T>, int, T> {};

// An enumeration, named by a `savedNameOf(T)` beside it, is saved as a record with one number. The number is
// not checked against its members.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  struct Boxed {
    static void describe(auto& type) { type.field("value__", &Boxed::value); }
    static std::string savedName() { return savedNameOf(T{}); }
    int value = 0;
  };

  static SlotType type() { return Codec<Boxed>::type(); }
  static Value write(Encoder& out, T value) { return Codec<Boxed>::write(out, {static_cast<int>(value)}); }
  static void read(Decoder& in, const Value& value, T& target) {
    Boxed boxed;
    Codec<Boxed>::read(in, value, boxed);
    target = static_cast<T>(boxed.value);
  }
};

template <class T>
std::string serialize(const T& record) {
  Encoder out;
  out.graph.root = std::get<Link>(Codec<T>::write(out, record)).id;
  return writeGraph(out.graph);
}

// Lists and maps of records never hold a null. Throws Error.
template <class T>
T deserialize(std::string_view bytes) {
  Decoder in(bytes);
  T record;
  Codec<T>::read(in, in.root(), record);
  return record;
}

}  // namespace mt::nrbf
