#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Resources.h"

namespace mt {

// A state machine of keyframed clips, from content/animations; docs/motion.md has the format.
// All times are seconds.
struct Animation : Resource {
  struct Parameter {
    std::string name;
    bool trigger = false;
    float value = 0;  // flags and triggers are 0 or 1
  };

  struct Key {
    float time = 0;
    Ease ease = Ease::Linear;  // of the way to this key
    Value value;               // null: as the state found it
  };

  struct Track {
    std::string address;
    bool relative = false;  // added to the scene's value
    std::vector<Key> keys;
    Value source;
  };

  struct Cue {
    float time = 0;
    Value call;
  };

  struct Condition {
    bool holds(float value) const;

    int parameter = 0;
    float operand = 0;
    bool whenBelow = true, whenEqual = false, whenAbove = true;
  };

  struct Transition {
    int target = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    float blendTime = 0;
  };

  struct State {
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    std::optional<int> speedParameter;
    std::vector<Track> tracks;
    std::vector<Cue> cues;  // in order of time
    std::vector<Transition> transitions;
  };

  static constexpr std::string_view folder = "animations";
  static std::shared_ptr<Animation> load(const ResourceFile& file);
  static std::shared_ptr<Animation> parse(const Value& source);

  // These fail at `source`, with the names that would have been right.
  int stateIndex(std::string_view name, const Value& source = {}) const;
  int parameterIndex(std::string_view name, const Value& source = {}) const;

  std::vector<Parameter> parameters;
  std::vector<State> states;  // it starts in the first
  std::vector<Transition> fromAnyState;
  bool restore = false;  // what a state does not key goes back to the scene's value
};

}  // namespace mt
