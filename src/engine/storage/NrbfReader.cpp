/*
 * Parses the bytes into a flat Graph in one forward pass. run() checks the header and then takes
 * top-level records until the end tag. Each record goes through object() to content(), and a
 * record nested in a member or an array element comes back to object() through reference(), one
 * level deeper. Nested objects land in the same table as the rest, so their parent holds only a
 * Link. Classes, libraries and mentioned ids are collected on the way, because later records rely
 * on them.
 */
#include <fmt/core.h>

#include <cstring>
#include <set>

#include "engine/storage/NrbfGraph.h"

namespace mt::nrbf {
namespace {

class Reader {
 public:
  // Outside a run of nulls, a slot takes at least one byte, so the input's size bounds the honest
  // number of slots: 100 bytes may claim 100 slots in total.
  explicit Reader(std::string_view bytes) : rest_(bytes), size_(bytes.size()), slotsLeft_(bytes.size()) {}

  Graph run() {
    header();
    for (Tag tag = nextTag(); tag != Tag::End; tag = nextTag()) object(tag, 0);
    if (!rest_.empty()) fail("bytes follow the end");
    // A reference may point forward to an object that comes later, so its id can be checked only
    // now that all are read.
    for (const Id id : mentioned_) {
      if (!graph_.objects.contains(id)) fail(fmt::format("object {} is missing", id));
    }
    // The graph is moved out, so a Reader runs once.
    return std::move(graph_);
  }

 private:
  [[noreturn]] void fail(std::string_view what) const {
    // The position is where reading stopped, just past the last piece taken: with 40 of 100 bytes
    // left it says byte 60.
    throw Error(fmt::format("{} (at byte {} of {})", what, size_ - rest_.size(), size_));
  }

  // All input passes through here, so this one check bounds every read. The view points into the
  // caller's bytes, which must outlive the Reader.
  std::string_view take(size_t length) {
    if (length > rest_.size()) fail("the data ends early");
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
  }

  template <class Number>
  Number get() {
    Number number;
    // Numbers lie unaligned in the data, so they are copied out rather than read through a cast
    // pointer. An enumeration read this way can hold a number without a name; the default branches
    // in content() and primitive() turn such values away.
    std::memcpy(&number, take(sizeof number).data(), sizeof number);
    return number;
  }

  // A run of nulls fills many slots from a few bytes, so all counts draw on one allowance.
  size_t claim(size_t slots) {
    if (slots > slotsLeft_) fail("a count is larger than the data could hold");
    slotsLeft_ -= slots;
    return slots;
  }

  std::string text() {
    constexpr int maxLengthBits = 35;
    size_t length = 0;
    for (int shift = 0; shift < maxLengthBits; shift += 7) {
      const auto byte = get<std::uint8_t>();
      // Each byte carries seven bits of the length, lowest first, and a set top bit means that
      // another follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Five bytes are the most
      // that is accepted.
      length |= static_cast<size_t>(byte & 0x7f) << shift;
      if (byte < 0x80) return std::string(take(length));
    }
    fail("a string's length never ends");
  }

  void header() {
    if (get<Tag>() != Tag::Header) fail("the header is missing");
    graph_.root = get<Id>();
    mentioned_.push_back(graph_.root);
    get<Id>();  // remote calls keep their headers here
    if (get<std::int32_t>() != 1 || get<std::int32_t>() != 0) fail("the format's version is unknown");
  }

  // A library may be declared before any record.
  Tag nextTag() {
    Tag tag = get<Tag>();
    for (; tag == Tag::Library; tag = get<Tag>()) {
      libraries_.insert(get<Id>());
      text();
    }
    return tag;
  }

  void library() {
    if (!libraries_.contains(get<Id>())) fail("a class names an undeclared library");
  }

  SlotType slotType(Kind kind) {
    SlotType type{kind};
    if (kind == Kind::Primitive || kind == Kind::PrimitiveArray) {
      type.primitive = get<Primitive>();
    } else if (kind == Kind::Class) {
      type.className = text();
      library();
    } else if (kind != Kind::String && kind != Kind::StringArray) {
      fail("a member's type is not one that is saved");
    }
    return type;
  }

  Id object(Tag tag, int depth) {
    if (depth > maxDepth) fail("objects nest too deeply");
    const Id id = get<Id>();
    // The content is read before the insertion, so nested objects enter the table ahead of their
    // parent. A second object with the same id fails here.
    if (!graph_.objects.emplace(id, content(tag, id, depth)).second) fail("two objects have one id");
    return id;
  }

  Node content(Tag tag, Id id, int depth) {
    switch (tag) {
      case Tag::String:
        return text();
      case Tag::ClassWithMembersAndTypes:
        // The class is stored before the members are read, so an object nested in this first
        // instance can already name it by this id.
        return instance(classes_[id] = newClass(), depth);
      case Tag::ClassWithId:
        return instance(knownClass(), depth);
      case Tag::StringArray:
        return array(get<std::uint32_t>(), {Kind::String}, depth);
      case Tag::BinaryArray:
        if (get<std::uint8_t>() != 0 || get<std::int32_t>() != 1) fail("an array is not a plain row");
        [[fallthrough]];
      case Tag::PrimitiveArray: {
        // The length comes before the element type in the data. It is read in a statement of its
        // own because the order in which function arguments are evaluated is not fixed.
        const size_t length = get<std::uint32_t>();
        return array(length, slotType(tag == Tag::BinaryArray ? get<Kind>() : Kind::Primitive), depth);
      }
      default:
        fail(fmt::format("a record of type {} does not belong here", static_cast<int>(tag)));
    }
  }

  std::shared_ptr<const Class> newClass() {
    auto type = std::make_shared<Class>();
    type->name = text();
    for (size_t left = claim(get<std::uint32_t>()); left > 0; --left) type->members.push_back({text()});
    // A class is stored in columns: all names, then all kinds, then the details of each kind. The
    // kind has to be kept for the third loop, which uses it to know what to read.
    for (Member& member : type->members) member.type.kind = get<Kind>();
    for (Member& member : type->members) member.type = slotType(member.type.kind);
    library();
    return type;
  }

  std::shared_ptr<const Class> knownClass() {
    const auto found = classes_.find(get<Id>());
    if (found == classes_.end()) fail("an object names an undescribed class");
    return found->second;
  }

  Instance instance(std::shared_ptr<const Class> type, int depth) {
    Instance result{type};
    // The claim comes before the memory is reserved. Each instance pays for its members anew, so
    // short records that reuse a large class cannot multiply it freely.
    result.values.reserve(claim(type->members.size()));
    for (const Member& member : type->members) {
      const bool isPrimitive = member.type.kind == Kind::Primitive;
      result.values.push_back(isPrimitive ? primitive(member.type.primitive) : reference(nextTag(), depth));
    }
    return result;
  }

  Node array(size_t length, const SlotType& element, int depth) {
    if (element.kind == Kind::Primitive && element.primitive == Primitive::Byte) {
      // Bytes are taken as one block. take() already limits them to what is left, so they claim no
      // slots.
      const std::string_view bytes = take(length);
      return Bytes(bytes.begin(), bytes.end());
    }
    claim(length);
    std::vector<Value> values;
    while (values.size() < length) {
      if (element.kind == Kind::Primitive) {
        values.push_back(primitive(element.primitive));
      } else if (const Tag tag = nextTag(); tag == Tag::FewNulls || tag == Tag::ManyNulls) {
        const size_t nulls = tag == Tag::FewNulls ? get<std::uint8_t>() : get<std::uint32_t>();
        // The loop's condition keeps the subtraction from wrapping. With 3 of 10 slots filled, a
        // run of up to 7 fits.
        if (nulls > length - values.size()) fail("a run of nulls overruns its array");
        // New elements are Null, the first alternative of Value.
        values.resize(values.size() + nulls);
      } else {
        values.push_back(reference(tag, depth));
      }
    }
    return Array{element, std::move(values)};
  }

  Value reference(Tag tag, int depth) {
    if (tag == Tag::Null) return Null{};
    // Only the id is noted, so a cycle of references adds no recursion; a nested record does, and
    // is counted in the depth.
    if (tag == Tag::Reference) return Link{mentioned_.emplace_back(get<Id>())};
    return Link{object(tag, depth + 1)};
  }

  Value primitive(Primitive type) {
    switch (type) {
      case Primitive::Boolean:
        return get<std::uint8_t>() != 0;
      case Primitive::Int32:
        return get<std::int32_t>();
      case Primitive::Single:
        return get<float>();
      case Primitive::DateTime: {
        constexpr std::int64_t tickBits = (1LL << 62) - 1;  // the two above name the zone
        // The mask also clears the sign bit, so only the upper bound needs a check.
        const DateTime time{get<std::int64_t>() & tickBits};
        if (time.ticks > DateTime::maxTicks) fail("a time is out of range");
        return time;
      }
      default:
        fail("a number's type is not one that is saved");
    }
  }

  std::string_view rest_;
  const size_t size_;
  size_t slotsLeft_;
  Graph graph_;
  std::map<Id, std::shared_ptr<const Class>> classes_;  // by the id of their first instance
  std::set<Id> libraries_;
  std::vector<Id> mentioned_;
};

}  // namespace

Graph readGraph(std::string_view bytes) { return Reader(bytes).run(); }

}  // namespace mt::nrbf
