/*
 * Lays a Graph out as one string of bytes: header, library, objects in ascending order of id, end
 * tag. Objects other than strings are written at the top level and name each other by reference,
 * so the depth of the graph costs no recursion. A string is instead placed inside the first value
 * that links to it. The first instance of a class carries its description, and later ones point
 * back to that instance's id.
 */
#include <bit>
#include <set>

#include "engine/storage/NrbfGraph.h"

namespace mt::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

constexpr std::string_view libraryName = "MeasureTwice";
constexpr std::uint64_t localTimeFlag = 2ULL << 62;

class Writer {
 public:
  // The map is sorted, so one past its last id is free for the library. The graph must hold at
  // least one object.
  explicit Writer(const Graph& graph) : graph_(graph), library_(graph.objects.rbegin()->first + 1) {}

  std::string run() {
    constexpr std::int32_t noHeaders = -1, majorVersion = 1, minorVersion = 0;
    put(Tag::Header, graph_.root, noHeaders, majorVersion, minorVersion);
    put(Tag::Library, library_);
    text(libraryName);
    for (const auto& [id, node] : graph_.objects) {
      // A string is written where it is first used.
      if (std::holds_alternative<std::string>(node) && id != graph_.root) continue;
      std::visit([this, at = id](const auto& content) { object(at, content); }, node);
    }
    put(Tag::End);
    return std::move(out_);
  }

 private:
  template <class... Numbers>
  void put(Numbers... numbers) {
    (out_.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  }

  static std::int32_t count(const auto& items) { return static_cast<std::int32_t>(items.size()); }

  void text(std::string_view text) {
    size_t length = text.size();
    // The cast keeps the low eight bits: seven of the length and the mark that more follow. A
    // length of 200 becomes 0xC8 0x01.
    for (; length >= 0x80; length >>= 7) put(static_cast<std::uint8_t>(length | 0x80));
    put(static_cast<std::uint8_t>(length));
    out_ += text;
  }

  void typeDetails(const SlotType& type) {
    if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) put(type.primitive);
    if (type.kind == Kind::Class) {
      text(type.className);
      put(library_);
    }
  }

  void object(Id id, const std::string& string) {
    put(Tag::String, id);
    text(string);
  }

  void object(Id id, const Bytes& bytes) {
    put(Tag::PrimitiveArray, id, count(bytes), Primitive::Byte);
    out_.append(bytes.begin(), bytes.end());
  }

  void object(Id id, const Array& array) {
    if (array.element.kind == Kind::Primitive) {
      put(Tag::PrimitiveArray, id, count(array.values), array.element.primitive);
    } else if (array.element.kind == Kind::String) {
      put(Tag::StringArray, id, count(array.values));
    } else {
      constexpr std::uint8_t plainShape = 0;
      constexpr std::int32_t rank = 1;
      put(Tag::BinaryArray, id, plainShape, rank, count(array.values), array.element.kind);
      typeDetails(array.element);
    }
    values(array.values);
  }

  void object(Id id, const Instance& instance) {
    const Class& type = *instance.type;
    // The name alone decides whether a class is known, so instances with equal names must share
    // one layout. The keys are views into the graph, which outlives the Writer.
    if (const auto [first, isNew] = described_.try_emplace(type.name, id); !isNew) {
      put(Tag::ClassWithId, id, first->second);
    } else {
      put(Tag::ClassWithMembersAndTypes, id);
      text(type.name);
      put(count(type.members));
      // Names, kinds and details go out in three passes, the order in which newClass() reads them.
      for (const Member& member : type.members) text(member.name);
      for (const Member& member : type.members) put(member.type.kind);
      for (const Member& member : type.members) typeDetails(member.type);
      put(library_);
    }
    values(instance.values);
  }

  void values(const std::vector<Value>& all) {
    for (const Value& one : all) std::visit([this](auto content) { value(content); }, one);
  }

  void value(Null) { put(Tag::Null); }
  // The flag is the top bit, which the reader masks off again. Both branches have the same 64-bit
  // type, so a zero time also fills eight bytes.
  void value(DateTime time) { put(time.ticks == 0 ? 0 : time.ticks | localTimeFlag); }
  void value(auto number) { put(number); }
  void value(Link link) {
    // at() throws if the link names an object that was never placed.
    const auto* string = std::get_if<std::string>(&graph_.objects.at(link.id));
    // insert() reports true only the first time, so the text is written once and later links
    // become references.
    if (string && writtenStrings_.insert(link.id).second) {
      object(link.id, *string);
    } else {
      put(Tag::Reference, link.id);
    }
  }

  const Graph& graph_;
  const Id library_;
  std::map<std::string_view, Id> described_;
  std::set<Id> writtenStrings_;
  std::string out_;
};

}  // namespace

std::string writeGraph(const Graph& graph) { return Writer(graph).run(); }

}  // namespace mt::nrbf
