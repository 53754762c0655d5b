#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/DateTime.h"

// The part of the MS-NRBF format that saved records need, as plain data. Nrbf.h maps records onto it.
namespace mt::nrbf {

// The bytes are damaged, or do not hold the records that were asked for.
struct Error : std::runtime_error {
  using runtime_error::runtime_error;
};

// Bounds recursion on hostile input; real records nest about ten deep.
constexpr int maxDepth = 32;

// The numbers of these three enumerations are the format's.
enum class Tag : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
  StringArray = 17,
};
enum class Kind : std::uint8_t { Primitive = 0, String = 1, Class = 4, StringArray = 6, PrimitiveArray = 7 };
enum class Primitive : std::uint8_t { Boolean = 1, Byte = 2, Int32 = 8, Single = 11, DateTime = 13 };

// The declared type of a member, or of an array's elements.
struct SlotType {
  Kind kind{};
  Primitive primitive{};  // of Primitive and PrimitiveArray
  std::string className;  // of Class
};

struct Member {
  std::string name;
  SlotType type;
};

struct Class {
  std::string name;
  std::vector<Member> members;
};

using Id = std::int32_t;
struct Null {};
struct Link {
  Id id;
};
using Value = std::variant<Null, bool, std::int32_t, float, DateTime, Link>;

struct Instance {
  std::shared_ptr<const Class> type;
  std::vector<Value> values;  // one for each member
};

struct Array {
  SlotType element;
  std::vector<Value> values;
};

using Bytes = std::vector<std::uint8_t>;
using Node = std::variant<std::string, Bytes, Array, Instance>;

// Flat, so that neither a cycle nor a long chain of objects costs stack.
struct Graph {
  Id root = 0;
  std::map<Id, Node> objects;
};

std::string writeGraph(const Graph& graph);

// Memory and time stay proportional to the size of `bytes`, whatever they claim. Throws Error.
Graph readGraph(std::string_view bytes);

}  // namespace mt::nrbf
