/*
 * Keeps the game, real and fixed clocks. beginFrame advances real and scaled time once, then
 * beginFixedStep is to be called until it returns false; while a step is on, now and delta read
 * the fixed clock instead.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/RunState.h"

namespace mt::time {
namespace {

struct Clock {
  double now = 0, realNow = 0, fixedNow = 0, sceneStart = 0;
  float delta = 0, realDelta = 0, scale = 1;
  long frames = 0;
  bool inFixedStep = false;
};
RunState<Clock> clock;

}  // namespace

float delta() { return clock->inFixedStep ? fixedDelta : clock->delta; }
float realDelta() { return clock->realDelta; }
float now() { return float(clock->inFixedStep ? clock->fixedNow : clock->now); }
float realNow() { return float(clock->realNow); }
float sinceSceneLoad() { return float(clock->now - clock->sceneStart); }
long frameCount() { return clock->frames; }
float scale() { return clock->scale; }
void setScale(float scale) { clock->scale = std::max(scale, 0.0f); }

void beginFrame(float realSeconds) {
  Clock& c = *clock;
  c.realDelta = std::clamp(realSeconds, 0.0f, longestFrame);
  c.delta = c.realDelta * c.scale;
  c.realNow += c.realDelta;
  c.now += c.delta;
  ++c.frames;
}

bool beginFixedStep() {
  Clock& c = *clock;
  // Time left over waits for a later frame: at 0.05 two steps run, to 0.04, and the third call
  // returns false, which also switches now and delta back. The small margin absorbs rounding.
  c.inFixedStep = c.fixedNow + fixedDelta <= c.now + 1e-6;
  if (c.inFixedStep) c.fixedNow += fixedDelta;
  return c.inFixedStep;
}

void enterScene() {
  clock->sceneStart = clock->now;
  clock->scale = 1;
}

}  // namespace mt::time
