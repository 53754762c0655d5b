/*
 * Draws every value from one 64-bit state, so the same seed and the same order of calls repeat a
 * run.
 */
#include "engine/core/Random.h"

#include "engine/core/RunState.h"

namespace mt::random {
namespace {

RunState<State> current;

// SplitMix64: its whole state is one number, and it gives the same run on every platform.
std::uint64_t next() {
  std::uint64_t z = *current += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

template <class V>
V insideUnitBall() {
  V point;
  // Points outside radius 1 are drawn again, which keeps the spread even but uses a varying number
  // of draws.
  do {
    for (int i = 0; i < V::length(); ++i) point[i] = range(-1.0f, 1.0f);
  } while (glm::dot(point, point) > 1);
  return point;
}

}  // namespace

void seed(std::uint64_t seed) { *current = seed; }
State state() { return *current; }
void setState(State state) { *current = state; }

// 24 bits fit a float exactly, so the largest draw gives exactly 1.
float value() { return float(next() >> 40) / float((1 << 24) - 1); }
float range(float min, float max) { return min + (max - min) * value(); }

int range(int min, int max) {
  // Subtracting in 64 bits avoids overflow. range(2, 5) takes the remainder by 3 and yields 2 to
  // 4.
  return max <= min ? min : int(min + std::int64_t(next() % std::uint64_t(std::int64_t(max) - min)));
}

Vec2 insideUnitCircle() { return insideUnitBall<Vec2>(); }
Vec3 insideUnitSphere() { return insideUnitBall<Vec3>(); }

}  // namespace mt::random
