/*
 * Implements scalar, vector, colour and rotation maths on top of glm. Angles are degrees for
 * callers and radians inside, and the interpolations clamp t to 0..1. Several functions test for
 * zero lengths or empty ranges first, since dividing by them would spread NaN.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace mt {
namespace {

constexpr float tolerance = 1e-5f;

template <class V>
V stepTowards(V from, V to, float maxStep) {
  const float distance = glm::distance(from, to);
  // Lands exactly on `to` when it is within reach: from 0 to 10 by 3 gives 3, from 9 it gives 10.
  // The zero test prevents a division by zero when maxStep is negative.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// Rounding noise just below zero must not read as 360.
float wholeTurn(float radians) {
  const float degrees = radians * radToDeg;
  // -90 becomes 270, while -0.00005 becomes 0.
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
  const Vec2 low = glm::max(min(), other.min());
  // The upper corner is never below the lower one, so rectangles that lie apart give size 0, not a
  // negative size: spans 0..2 and 5..8 give 5..5.
  return between(low, glm::max(low, glm::min(max(), other.max())));
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundToInt(float value) { return int(std::lrint(value)); }

Vec2 lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * clamp01(t); }
Vec3 lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * clamp01(t); }

Color lerp(Color from, Color to, float t) {
  return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

Quat lerp(Quat from, Quat to, float t) {
  t = clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
  // product takes the shorter way. The blend is not of unit length, hence the normalize.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, clamp01(t))); }
// Takes the short way and does not wrap the result: from 350 to 10 at 0.5 gives 360.
float lerpAngle(float from, float to, float t) { return from + deltaAngle(from, to) * clamp01(t); }

float inverseLerp(float from, float to, float value) {
  return from == to ? 0 : clamp01((value - from) / (to - from));
}

float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  return lerp(from, to, t * t * (3 - 2 * t));
}

float repeat(float value, float length) {
  // floor makes negative values wrap upwards: -1 with length 3 gives 2. The clamp catches rounding
  // at either end, so the result can equal `length`.
  return length <= 0 ? 0 : std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// Rises and falls over twice the length: 4 with length 3 gives 3 - |4 - 3| = 2.
float pingPong(float value, float length) { return length - std::abs(repeat(value, 2 * length) - length); }

float deltaAngle(float from, float to) {
  const float delta = repeat(to - from, 360);
  // The result lies above -180 and up to 180, so a half turn counts as positive.
  return delta > 180 ? delta - 360 : delta;
}

float moveTowards(float from, float to, float maxStep) { return stepTowards(from, to, maxStep); }
Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) { return stepTowards(from, to, maxStep); }
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) { return stepTowards(from, to, maxStep); }

// One exact step of a critically damped spring.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const Vec3 gap = from - to;
  const Vec3 drift = (velocity + gap * stiffness) * deltaTime;
  // `gap` and `drift` both come from the old velocity and must be computed before this line. With
  // gap 1, no velocity, smoothTime 1 and deltaTime 0.5, stiffness is 2 and drift 1: the gap
  // becomes 2 / e, about 0.74, and the velocity about -0.74.
  velocity = (velocity - drift * stiffness) * decay;
  return to + (gap + drift) * decay;
}

bool same(Vec2 a, Vec2 b) { return glm::distance(a, b) < tolerance; }
bool same(Vec3 a, Vec3 b) { return glm::distance(a, b) < tolerance; }
Vec2 normalized(Vec2 v) { return glm::length(v) > tolerance ? glm::normalize(v) : Vec2(); }
Vec3 normalized(Vec3 v) { return glm::length(v) > tolerance ? glm::normalize(v) : Vec3(); }
Vec3 clampLength(Vec3 v, float maxLength) {
  return glm::length(v) > maxLength ? normalized(v) * maxLength : v;
}

float angleBetween(Vec3 a, Vec3 b) {
  // atan2 needs no unit vectors and stays accurate near 0 and 180, where acos does not.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * radToDeg;
}

float angleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // The absolute value picks the shorter turn, so the result is from 0 to 180.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radToDeg;
}

Quat fromEuler(Vec3 degrees) {
  // Applied to a vector, z turns first, then x, then y. toEuler takes matrices apart in this same
  // order, so the two must change together.
  return angleAxis(degrees.y, axis::up) * angleAxis(degrees.x, axis::right) *
         angleAxis(degrees.z, axis::forward);
}

Vec3 toEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // m[2] is the turned forward axis and `level` its horizontal length. As that is never negative,
  // pitch stays within 90 degrees of level before wrapping.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = wholeTurn(std::atan2(-m[2].y, level));
  // Looking straight up or down, y and z turn about one axis: y takes it all.
  if (level < 1e-4f) return {pitch, wholeTurn(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, wholeTurn(std::atan2(m[2].x, m[2].z)), wholeTurn(std::atan2(m[0].y, m[1].y))};
}

Quat angleAxis(float degrees, Vec3 around) {
  return same(around, Vec3()) ? Quat() : glm::angleAxis(degrees * degToRad, glm::normalize(around));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  forward = normalized(forward);
  const Vec3 right = normalized(glm::cross(up, forward));
  // There is no right axis when forward is parallel to up or either is zero. A zero forward then
  // ends as no rotation.
  if (right == Vec3()) return fromToRotation(axis::forward, forward);
  // Up is rebuilt from the other two axes, as the one given need not be at right angles to
  // forward.
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
  from = normalized(from);
  to = normalized(to);
  Vec3 around = glm::cross(from, to);
  // Parallel and opposite vectors have no cross product, so another perpendicular axis serves.
  // Testing x avoids crossing with an axis almost parallel to `from`.
  if (same(around, Vec3())) around = glm::cross(from, std::abs(from.x) < 0.9f ? axis::right : axis::up);
  return angleAxis(angleBetween(from, to), around);
}

// The conjugate is the inverse only for unit quaternions.
Quat inverted(Quat rotation) { return glm::conjugate(rotation); }
Mat4 inverted(const Mat4& matrix) { return glm::inverse(matrix); }

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns applies scale before rotation, along the object's own axes.
  for (int i = 0; i < 3; ++i) matrix[i] *= scale[i];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace mt
