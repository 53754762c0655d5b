#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace mt {

class Component;
class Object;
struct Field;

// A registered field, or one part of it, as tweens and animators drive it. Numbers, vectors, rotations and
// colours are smooth, and travel as a Vec4; any other field can only be set.
class AnimatedField {
 public:
  // `name` is like "alpha" or "color.a". Both fail at `source`.
  AnimatedField(Component& component, std::string_view name, const Value& source = {});
  // `address` is "[child.][Type.]field[.part]".
  static AnimatedField find(Object& root, std::string_view address, const Value& source);

  bool smooth() const { return kind_ != Kind::Other; }
  Vec4 parse(const Value& value) const;
  Vec4 read() const;
  void write(Vec4 value) const;

  // These two are for any kind of field.
  Value get() const;
  void set(const Value& value) const;

  bool alive() const { return component_ != nullptr; }

 private:
  enum class Kind { Float, Int, Vec2, Vec3, Vec4, Rotation, Color, Other };
  static constexpr int whole = -1;

  Vec4 parseWhole(const Value& value) const;

  Ref<Component> component_;
  const Field* field_ = nullptr;
  Kind kind_ = Kind::Other;
  int part_ = whole;
};

// What an animation calls `path`: the root when it is empty, or else the nearest match below the root.
Object& animatedObject(Object& root, std::string_view path, const Value& source);

}  // namespace mt
