#pragma once

#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/motion/AnimatedField.h"
#include "engine/motion/Animation.h"

namespace mt {

// One state of an animation, tied to the fields and methods of real objects.
class Clip {
 public:
  // Throws ContentError for what `root` lacks. The animation must outlive the clip.
  Clip(const Animation& animation, const Animation::State& state, Object& root);

  // Notes the scene's values, before anything has been animated.
  void rememberRest();
  // Notes the values that this play starts from.
  void begin();
  // `weight` blends from the values at begin (0) to the clip's own (1).
  void pose(float time, float weight);
  void call(std::size_t cue) const { calls_[cue](); }

 private:
  struct Channel {
    Channel(const Animation::Track& track, Object& root, bool restoring);
    Vec4 sample(float time) const;
    void step(float time);

    const Animation::Track* track;
    AnimatedField field;
    bool restoring;                           // only holds the scene's value
    std::vector<std::optional<Vec4>> points;  // of the keys, for a smooth field
    Vec4 rest, start;
    Value restValue;               // for any other field
    const Value* shown = nullptr;  // the value that such a field was last given
  };

  std::vector<Channel> channels_;
  std::vector<WiredCall> calls_;
};

}  // namespace mt
