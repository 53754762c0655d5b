/*
 * Turns an address such as "Door.color.a" into a component, a registered field and perhaps one
 * part of it, then moves numbers in and out of that field as a Vec4. find() splits the address and
 * picks the component; the constructor settles kind_ and part_, which the other methods only read.
 * parse() and read() produce the Vec4 form, and write() turns it back into the field's own type.
 * get() and set() ignore part_ and handle the whole field.
 */
#include "engine/motion/AnimatedField.h"

#include "engine/Engine.h"

namespace mt {
namespace {

// The index of "x" to "w" or "r" to "a"; otherwise -1.
int partIndex(std::string_view name) {
  // The remainder by 4 folds both spellings together: "b" is found at 6 and gives 2, as "z" does.
  const auto at = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : name.npos;
  return at == name.npos ? -1 : int(at % 4);
}

// Cuts the last dotted word off `text`.
std::string_view popWord(std::string_view& text) {
  // Both results are views into the same characters, which find() needs to measure an offset.
  // "Door.color.a" gives "a" and leaves "Door.color"; without a dot the whole text is the word and
  // nothing is left.
  const auto dot = text.rfind('.');
  const std::string_view word = text.substr(dot == text.npos ? 0 : dot + 1);
  text = text.substr(0, dot == text.npos ? 0 : dot);
  return word;
}

// Picks the component when the address names no type. The transform's fields win, except
// "enabled", which is looked for in the other components. Among those a second match fails, so
// that component order never decides.
Component& componentWith(Object& object, std::string_view field, const Value& source) {
  if (object.transform().type().findField(field) && field != "enabled") return object.transform();
  Component* found = nullptr;
  std::vector<std::string> known;
  for (const auto& component : object.components()) {
    for (const Field& row : component->type().fields) known.emplace_back(row.name);
    if (component.get() == &object.transform() || !component->type().findField(field)) continue;
    if (found) {
      source.fail(fmt::format("{}: both {} and {} have \"{}\"; name the type", object.path(),
                              found->type().name, component->type().name, field));
    }
    found = component.get();
  }
  if (!found) source.fail(fmt::format("{}: {}", object.path(), unknownName("field", field, known)));
  return *found;
}

}  // namespace

Object& animatedObject(Object& root, std::string_view path, const Value& source) {
  if (path.empty()) return root;
  if (path.starts_with('.')) return Resolver(&root).object(path, source);
  if (Object* found = root.descendant(path)) return *found;
  std::vector<std::string> known;
  for (const Object* object : root.subtree(Search::IncludeInactive)) {
    if (object != &root) known.push_back(object->name);
  }
  source.fail(fmt::format("{}: {}", root.path(), unknownName("child", path, known)));
}

AnimatedField::AnimatedField(Component& component, std::string_view name, const Value& source)
    : component_(component) {
  const auto dot = name.find('.');
  field_ = &component.type().field(name.substr(0, dot), source);
  if (!field_->assigner) source.fail(fmt::format("\"{}\" is read-only", field_->name));

  // `parts` is how many parts can be named. A Quat has 3 because it travels as Euler angles. A
  // type that is not in the table stays Kind::Other with 0 parts, so naming a part of it fails
  // below.
  const struct {
    const std::type_info& type;
    Kind kind;
    int parts;
  } smoothTypes[] = {{typeid(float), Kind::Float, 0}, {typeid(int), Kind::Int, 0},
                     {typeid(Vec2), Kind::Vec2, 2},   {typeid(Vec3), Kind::Vec3, 3},
                     {typeid(Vec4), Kind::Vec4, 4},   {typeid(Quat), Kind::Rotation, 3},
                     {typeid(Color), Kind::Color, 4}};
  int parts = 0;
  for (const auto& row : smoothTypes) {
    if (row.type != *field_->type) continue;
    kind_ = row.kind;
    parts = row.parts;
  }
  if (dot == name.npos) return;
  part_ = partIndex(name.substr(dot + 1));
  if (part_ < 0 || part_ >= parts) {
    source.fail(fmt::format("\"{}\" has no part \"{}\"", field_->name, name.substr(dot + 1)));
  }
}

AnimatedField AnimatedField::find(Object& root, std::string_view address, const Value& source) {
  std::string_view path = address;
  std::string_view field = popWord(path);
  // The last word counts as a part only if a word is left before it, so a field called "x" can
  // stand alone.
  if (!path.empty() && partIndex(field) >= 0) field = popWord(path);
  // Cuts from where `field` starts, so that the part stays on: "Door.color.a" gives "color.a".
  const std::string_view name = address.substr(field.data() - address.data());

  // A word before the field is a type when it can be; a child may be called "Text" as well.
  std::string_view pathBeforeType = path;
  const TypeInfo* type = types::find(popWord(pathBeforeType));
  if (type && type->findField(field)) {
    Object& object = animatedObject(root, pathBeforeType, source);
    if (Component* component = object.component(*type)) return {*component, name, source};
    // When the object lacks the type but `path` leads to a descendant, the word was a child's name
    // after all, and the search by field below takes over.
    if (!root.descendant(path)) source.fail(fmt::format("{} has no {}", object.path(), type->name));
  }
  return {componentWith(animatedObject(root, path, source), field, source), name, source};
}

Vec4 AnimatedField::parseWhole(const Value& value) const {
  switch (kind_) {
    case Kind::Vec2:
      return Vec4(fromValue<Vec2>(value), 0, 0);
    case Kind::Vec3:
    case Kind::Rotation:
      return Vec4(fromValue<Vec3>(value), 0);
    case Kind::Vec4:
      return fromValue<Vec4>(value);
    case Kind::Color: {
      const Color color = fromValue<Color>(value);
      return {color.r, color.g, color.b, color.a};
    }
    default:
      return Vec4(value.asFloat());
  }
}

Vec4 AnimatedField::parse(const Value& value) const {
  if (part_ != whole) return Vec4(value.asFloat());
  Vec4 parsed = parseWhole(value);
  // A scale of two numbers keeps a depth of 1: [2, 3] becomes 2, 3, 1.
  if (field_->name == "scale" && value.isList() && value.asList().size() == 2) parsed.z = 1;
  return parsed;
}

Vec4 AnimatedField::read() const {
  Vec4 value = parseWhole(get());
  if (field_->name == "rotation") {
    for (int i = 0; i < 3; ++i) value[i] = deltaAngle(0, value[i]);  // so that -5 does not come back as 355
  }
  return part_ == whole ? value : Vec4(value[part_]);
}

void AnimatedField::write(Vec4 value) const {
  // The other parts are read afresh on each write, so that animating "color.a" does not undo a
  // change made to "color.r" meanwhile.
  if (part_ != whole) {
    const float part = value.x;
    value = parseWhole(get());
    value[part_] = part;
  }
  Component* self = &*component_;
  switch (kind_) {
    case Kind::Float:
      return field_->assign(self, value.x);
    case Kind::Int:
      // Values between two keys are fractions, so the nearest integer is stored: 2.6 becomes 3.
      return field_->assign(self, roundToInt(value.x));
    case Kind::Vec2:
      return field_->assign(self, Vec2(value));
    case Kind::Vec3:
      return field_->assign(self, Vec3(value));
    case Kind::Vec4:
      return field_->assign(self, value);
    case Kind::Rotation:
      return field_->assign(self, fromEuler(Vec3(value)));
    case Kind::Color:
      return field_->assign(self, Color{value.r, value.g, value.b, value.a});
    default:
      throw Error("only numbers, vectors and colours change smoothly");
  }
}

Value AnimatedField::get() const { return field_->get(&*component_); }

void AnimatedField::set(const Value& value) const {
  field_->set(&*component_, value, Resolver(&component_->object()));
}

}  // namespace mt
