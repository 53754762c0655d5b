/*
 * Reads content Values into C++ values, writes them back, and finds the objects that content
 * names. Basic types go from Codec to the read and write overloads in the unnamed namespace,
 * chosen by the C++ type; enumerations, records and references use the helpers in detail, which
 * know the type only through tables and function pointers. Unusable input ends in an exception
 * raised at the Value concerned, and what was read before it stays written.
 */
#include "engine/core/Codec.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Strings.h"
#include "engine/core/Type.h"

namespace mt {
namespace {

const OrderedMap<Color> namedColors{
    {"white", colors::white}, {"black", colors::black}, {"clear", colors::clear}, {"ink", colors::ink},
    {"cream", colors::cream}, {"coral", colors::coral}, {"gold", colors::gold},   {"teal", colors::teal}};

// Places that the list leaves out keep what `numbers` holds.
Vec4 readNumbers(const Value& value, std::size_t least, std::size_t most, Vec4 numbers = {}) {
  const Value::List& items = value.asList();
  if (items.size() < least || items.size() > most) value.fail(fmt::format("expected {} numbers", most));
  // Callers keep `most` at 4 or less, the places of a Vec4.
  for (std::size_t i = 0; i < items.size(); ++i) numbers[int(i)] = items[i].asFloat();
  return numbers;
}

Color readColor(const Value& value) {
  if (value.isList()) {
    // The starting ones supply alpha: [1, 0, 0] becomes (1, 0, 0, 1).
    const Vec4 channels = readNumbers(value, 3, 4, Vec4(1));
    return {channels.r, channels.g, channels.b, channels.a};
  }
  const std::string text = value.isText() ? value.asText() : "";
  if (const Color* named = namedColors.find(text)) return *named;
  if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so "#12x456" parses without an
    // error code; comparing the end pointer is what rejects it.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr == end) {
      // With nine characters the lowest byte is alpha: "#ff000080" gives the colour ff0000 and 128
      // / 255, about 0.5.
      return text.size() == 7 ? Color::hex(bits) : Color::hex(bits >> 8, float(bits & 255) / 255);
    }
  }
  value.fail("expected a colour: \"#rrggbb\" in quotes, [r, g, b, a] or one of " +
             join(namedColors.keys(), ", "));
}

// std::integral admits bool too, but the plain bool overload wins over this template.
template <std::integral T>
void read(const Value& value, T& out) {
  const double number = value.asNumber();
  using Limits = std::numeric_limits<T>;
  // The upper test is against max + 1, exclusive. For uint8_t, 255 passes and 256 fails; for
  // int64_t the maximum itself rounds up to 2^63 as a double, which must be refused before the
  // cast. NaN fails the first comparison and infinity a limit.
  if (number != std::floor(number) || number < double(Limits::min()) || number >= double(Limits::max()) + 1) {
    value.fail(fmt::format("expected a whole number from {} to {}", Limits::min(), Limits::max()));
  }
  out = T(number);
}

void read(const Value& value, bool& out) { out = value.asBool(); }
void read(const Value& value, float& out) { out = value.asFloat(); }
void read(const Value& value, double& out) { out = value.asNumber(); }
void read(const Value& value, std::string& out) { out = value.isNull() ? "" : value.asText(); }
void read(const Value& value, Color& out) { out = readColor(value); }
void read(const Value& value, Value& out) { out = value; }
// Goes through Vec3, so the short forms work here too: [10, 20] leaves z at 0, and 90 sets all
// three angles.
void read(const Value& value, Quat& out) { out = fromEuler(fromValue<Vec3>(value)); }

template <int size>
void read(const Value& value, glm::vec<size, float>& out) {
  // Vec2 takes exactly two numbers, Vec3 two or three, Vec4 exactly four. The conversion from Vec4
  // drops the places that a smaller vector lacks.
  out = glm::vec<size, float>(value.isNumber() ? Vec4(value.asFloat())
                                               : readNumbers(value, size == 4 ? 4 : 2, size));
}

void read(const Value& value, Rect& out) {
  const Vec4 numbers = readNumbers(value, 4, 4);
  out = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Value write(const auto& value) { return Value(value); }
Value write(unsigned value) { return double(value); }
Value write(std::int64_t value) { return double(value); }
Value write(Vec2 v) { return Value::List{v.x, v.y}; }
Value write(Vec3 v) { return Value::List{v.x, v.y, v.z}; }
Value write(Vec4 v) { return Value::List{v.x, v.y, v.z, v.w}; }
// The angles can differ from those read, though the rotation is the same: [0, -45, 0] comes back
// as about [0, 315, 0].
Value write(Quat rotation) { return write(toEuler(rotation)); }
Value write(Color c) { return Value::List{c.r, c.g, c.b, c.a}; }
Value write(Rect r) { return Value::List{r.x, r.y, r.width, r.height}; }

std::vector<std::string> childNames(const Object& object) {
  std::vector<std::string> names;
  for (const Object* child : object.children()) names.push_back(child->name);
  return names;
}

}  // namespace

template <BasicValue T>
void Codec<T>::read(const Value& value, T& out, const Resolver&) {
  // The qualifier matters: a bare `read` would find this member function and hide the overloads
  // above.
  mt::read(value, out);
}

template <BasicValue T>
Value Codec<T>::write(const T& value) {
  return mt::write(value);
}

// The member bodies are in this source alone, so each type in BasicValue needs a line here;
// without it, code using that type fails to link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<unsigned>;
template struct Codec<std::uint8_t>;
template struct Codec<std::int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Rect>;
template struct Codec<Value>;

// Only paths that start with a dot walk the tree from self_. Others go to the virtual `named`, so
// a subclass can look up names elsewhere and keep relative paths as they are.
Object& Resolver::object(std::string_view path, const Value& source) const {
  if (!path.starts_with('.')) return named(path, source);
  Object* object = self_;
  if (!object) source.fail(fmt::format("\"{}\" has no object to start from", path));
  for (const std::string& step : split(path, "/")) {
    if (step.empty() || step == ".") continue;
    Object* next = step == ".." ? object->parent() : object->child(step).get();
    // The names offered are the children of the object reached so far, not of the starting one.
    if (!next) missing(source, unknownName("child of " + object->name, step, childNames(*object)));
    object = next;
  }
  return *object;
}

Object& Resolver::named(std::string_view path, const Value& source) const {
  Object* found = findObject(path);
  // Inactive objects count only when the first search finds nothing, so they cannot hide a match
  // from that search.
  if (!found) found = findObject(path, Search::IncludeInactive);
  if (found) return *found;
  std::vector<std::string> names;
  for (const Object* object : allObjects(Search::IncludeInactive)) names.push_back(object->name);
  missing(source, unknownName("object", path, names));
}

void Resolver::missing(const Value& source, std::string_view message) {
  const std::string place = source.where();
  // The message is passed as an argument, not as the format, so braces in an object's name stay
  // plain text.
  throw MissingObject("{}{}{}", place, place.empty() ? "" : ": ", message);
}

namespace detail {

int readEnum(const Value& value, const EnumNames& names) {
  std::vector<std::string> valid;
  for (const EnumName& entry : names) {
    if (entry.name == value.asText()) return entry.value;
    valid.emplace_back(entry.name);
  }
  value.fail(unknownName("value", value.asText(), valid));
}

// When two names share a value, the first one listed is written. A value without a name is written
// as its number.
Value writeEnum(int value, const EnumNames& names) {
  for (const EnumName& entry : names) {
    if (entry.value == value) return entry.name;
  }
  return value;
}

void readRecord(const Value& value, const TypeInfo& type, void* record, const Resolver& resolver) {
  for (const auto& [key, item] : value.asMap()) type.field(key, item).set(record, item, resolver);
  for (const Field& field : type.fields) {
    // `at` is called for its failure on an absent key. This runs after the fields are set, so the
    // record has already changed when it throws.
    if (field.rule == required) value.at(field.name);
  }
}

Value writeRecord(const TypeInfo& type, const void* record) {
  Value::Map entries;
  for (const Field& field : type.fields) entries.emplace_back(field.name, field.get(record));
  return entries;
}

// Widens the search in steps: the target itself, then the object that carries it, then that
// object's components in order. A reference to one component can thus fill a field of another
// type, if its object has a component that fits.
Tracked* readReference(const Value& value, const Resolver& resolver, const std::type_info& type,
                       bool (*fits)(Tracked*)) {
  if (value.isNull()) return nullptr;
  Tracked* target =
      value.kind() == Value::Kind::Reference ? value.target() : &resolver.object(value.asText(), value);
  // A reference whose target is null reads as null and is no failure.
  if (!target || fits(target)) return target;

  auto* given = dynamic_cast<Component*>(target);
  Object* object = given ? &given->object() : dynamic_cast<Object*>(target);
  if (!object) value.fail("expected a " + typeName(type));
  if (fits(object)) return object;
  for (const auto& component : object->components()) {
    if (fits(component.get())) return component.get();
  }
  value.fail(fmt::format("{} has no {}", object->path(), typeName(type)));
}

}  // namespace detail
}  // namespace mt
