/*
 * Gives the engine its math vocabulary on top of glm: short names for vectors, quaternions and
 * matrices, small value types for colors, rectangles and rays, and free functions that work on
 * them. The value types are plain data without shared state, so a copy is independent of its
 * source. Functions hand back their result instead of changing an argument, except smoothDamp,
 * which takes its velocity by reference, so the caller has to keep that variable.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace mt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 180 / pi;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

// Straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Reads red, green and blue from the top byte down and masks away bits above the low 24.
  // 0xd9594c splits into 217, 89 and 76, which makes r about 0.851.
  static constexpr Color hex(unsigned rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha is multiplied as well: two colors of alpha 0.5 give 0.25.
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color ink = Color::hex(0x2d2a45);
inline constexpr Color cream = Color::hex(0xfff6e6);
inline constexpr Color coral = Color::hex(0xd9594c);
inline constexpr Color gold = Color::hex(0xf2b441);
inline constexpr Color teal = Color::hex(0x2b8a8f);
}  // namespace colors

// From its bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  // Takes the corners as they come. If max lies below min, the size turns negative and contains is
  // false for every point.
  static Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // The left and bottom edges belong to the rectangle, the right and top edges do not. With x 0
  // and width 10 it holds 0 but not 10, so a neighbour that starts at 10 alone claims the shared
  // edge. An empty rectangle holds nothing.
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Rect intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // of length 1

  // The argument is a true distance only while direction has length 1; with length 2, at(3) would
  // lie 6 away from the origin.
  Vec3 at(float distance) const { return origin + direction * distance; }
};

// NaN fails both comparisons and comes back unchanged.
inline float clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
int roundToInt(float value);  // halves go to the even neighbour

// Interpolation clamps its factor.
inline float lerp(float from, float to, float t) { return from + (to - from) * clamp01(t); }
Vec2 lerp(Vec2 from, Vec2 to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);
Color lerp(Color from, Color to, float t);
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
float lerpAngle(float from, float to, float t);
float inverseLerp(float from, float to, float value);
float smoothStep(float from, float to, float t);

float repeat(float value, float length);
float pingPong(float value, float length);
float deltaAngle(float from, float to);  // -180 to 180
float moveTowards(float from, float to, float maxStep);
Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

// Equal within 1e-5; operator== on vectors is exact.
bool same(Vec2 a, Vec2 b);
bool same(Vec3 a, Vec3 b);
// A zero vector stays zero.
Vec2 normalized(Vec2 v);
Vec3 normalized(Vec3 v);
Vec3 clampLength(Vec3 v, float maxLength);
// The result is not rescaled: (3, 4, 0) becomes (3, 0, 0), and a vertical vector becomes zero.
inline Vec3 flattened(Vec3 v) { return {v.x, 0, v.z}; }
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);

// Euler angles apply z, then x, then y.
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat rotation);  // each from 0 up to 360
Quat angleAxis(float degrees, Vec3 around);
Quat lookRotation(Vec3 forward, Vec3 up = axis::up);
Quat fromToRotation(Vec3 from, Vec3 to);
Quat inverted(Quat rotation);
Mat4 inverted(const Mat4& matrix);
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace mt
