#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/motion/Animation.h"

namespace mt {

// Plays an Animation on its object and the children. Disabling it pauses; deactivating its object takes it
// back to the first state and clears its triggers. Unknown parameters and states throw.
class Animator : public Component {
 public:
  static void describe(Type<Animator>& type);

  const Asset<Animation>& animation() const { return animation_; }
  // Parameters and the current state carry over where the new animation has the same names.
  void setAnimation(Asset<Animation> animation);

  void setBool(const std::string& name, bool value) { setFloat(name, value); }
  void setInteger(const std::string& name, int value) { setFloat(name, float(value)); }
  void setFloat(const std::string& name, float value);
  void setTrigger(const std::string& name) { setFloat(name, 1); }  // stays set until a transition uses it
  void resetTrigger(const std::string& name) { setFloat(name, 0); }
  bool getBool(const std::string& name) const { return getFloat(name) != 0; }
  float getFloat(const std::string& name) const;
  const std::vector<Animation::Parameter>& parameters() const { return parameters_; }

  void play(const std::string& state) { playFrom(state, 0); }
  void playFrom(const std::string& state, float seconds);
  // Does nothing when it is in that state already, so it can be called every frame.
  void crossFade(const std::string& state, float seconds);

  // During a blend, the state that it is heading for.
  const std::string& state() const { return current().name; }
  bool inState(std::string_view name) const { return state() == name; }
  bool inTransition() const { return blendLeft_ > 0; }
  float stateTime() const { return float(time_); }  // seconds; counts on past the end
  float stateLength() const { return current().length; }
  bool finished() const { return !current().loop && settled_; }

  float speed = 1;
  bool realTime = false;

  // For the frame loop.
  static void advanceAll();

 private:
  struct Clips;

  void onEnable() override;
  void onDisable() override;

  const Animation& loaded() const;
  const Animation::State& current() const { return loaded().states[state_]; }
  void enter(int state, float time, float blendTime);
  bool canTake(const Animation::Transition& transition) const;
  void followTransition();
  void advance();
  void show(double from);

  Asset<Animation> animation_;
  std::shared_ptr<Clips> clips_;
  std::vector<Animation::Parameter> parameters_;
  int state_ = 0;
  double time_ = 0;
  double previousTime_ = 0;
  float blendTime_ = 0;
  float blendLeft_ = 0;
  unsigned entries_ = 0;  // tells whether an event has changed the state
  bool begun_ = false;    // the state has been shown at least once
  bool settled_ = false;  // its last pose has been shown
  bool listed_ = false;
};

}  // namespace mt
