/*
 * Plays an Animation on an object: once per frame it follows at most one transition, moves the
 * clock, poses the objects through the current state's Clip and fires the events that were passed.
 * Enabled animators wait in a shared list, which advanceAll() walks in the animation phase. Every
 * change of state goes through enter(), which resets the clock and blend and counts the entry.
 * Posing and events may call back into the animator, so advance() and show() check afterwards
 * whether it still runs or has entered another state.
 */
#include "engine/motion/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Frame.h"
#include "engine/motion/Clip.h"

namespace mt {
namespace {

constexpr double timeTolerance = 1e-5;  // seconds; frame times do not add up exactly

RunState<std::vector<Ref<Animator>>> animators;
const FrameHook hook(Phase::Animation, Animator::advanceAll);

// How often a clock that shows `now` has passed the point `mark` of a state.
long timesPassed(const Animation::State& state, double now, float mark) {
  // A loop of 2 seconds with its mark at 0.5 has passed it three times when the clock shows 4.6:
  // at 0.5, 2.5 and 4.5.
  const double since = now + timeTolerance - mark;
  return since < 0 ? 0 : state.loop ? long(since / state.length) + 1 : 1;
}

}  // namespace

REGISTER_COMPONENT(Animator);

// Shared, so that show() can hold on to the clips it is using while an event changes the
// animation. `byState` has the same indices as the animation's states.
struct Animator::Clips {
  Asset<Animation> animation;
  std::vector<Clip> byState;
  bool restKnown = false;
};

void Animator::describe(Type<Animator>& type) {
  type.property("animation", &Animator::animation, &Animator::setAnimation, required)
      .field("speed", &Animator::speed)
      .field("realTime", &Animator::realTime)
      .property("state", &Animator::state)
      .method("setBool", &Animator::setBool)
      .method("setInteger", &Animator::setInteger)
      .method("setFloat", &Animator::setFloat)
      .method("setTrigger", &Animator::setTrigger)
      .method("resetTrigger", &Animator::resetTrigger)
      .method("play", &Animator::play)
      .method("crossFade", &Animator::crossFade);
}

void Animator::setAnimation(Asset<Animation> animation) {
  if (!animation) throw Error("an Animator needs an animation");
  if (animation == animation_) return;
  // The clips are built before any member changes, so if that throws, the old animation stays in
  // place.
  auto clips = std::make_shared<Clips>(Clips{animation});
  for (const Animation::State& state : animation->states)
    clips->byState.emplace_back(*animation, state, object());

  std::vector<Animation::Parameter> parameters = animation->parameters;
  for (Animation::Parameter& parameter : parameters) {
    const auto old = std::ranges::find(parameters_, parameter.name, &Animation::Parameter::name);
    if (old != parameters_.end()) parameter.value = old->value;
  }
  const auto& states = animation->states;
  const auto same = animation_ ? std::ranges::find(states, state(), &Animation::State::name) : states.end();
  const bool carriesOn = same != states.end();
  // A state of the same name carries on at its time; otherwise the first state starts. This must
  // come before animation_ is replaced, as state() and stateTime() belong to the old one.
  enter(carriesOn ? int(same - states.begin()) : 0, carriesOn ? stateTime() : 0, 0);
  parameters_ = std::move(parameters);
  clips_ = std::move(clips);
  animation_ = std::move(animation);
}

const Animation& Animator::loaded() const {
  if (!animation_) throw Error("the Animator on {} has no animation", object().path());
  return *animation_;
}

void Animator::setFloat(const std::string& name, float value) {
  // parameters_ is a copy of the animation's list in the same order, so its indices fit both.
  parameters_[loaded().parameterIndex(name)].value = value;
}
float Animator::getFloat(const std::string& name) const {
  return parameters_[loaded().parameterIndex(name)].value;
}

void Animator::playFrom(const std::string& state, float seconds) {
  enter(loaded().stateIndex(state), seconds, 0);
}

void Animator::crossFade(const std::string& state, float seconds) {
  if (!inState(state)) enter(loaded().stateIndex(state), 0, seconds);
}

void Animator::onEnable() {
  // An entry stays in the list until advanceAll() drops it, so switching off and on within a frame
  // must not add a second one.
  if (!std::exchange(listed_, true)) animators->push_back(this);
}

void Animator::onDisable() {
  // If only the component was switched off, it keeps its place. If the object went inactive, it
  // starts over in the first state, with its triggers cleared but its other parameters kept.
  if (object().active()) return;
  enter(0, 0, 0);
  for (Animation::Parameter& parameter : parameters_) {
    if (parameter.trigger) parameter.value = 0;
  }
}

void Animator::advanceAll() {
  // By index: one that an event switches on is posed in this frame too.
  for (std::size_t i = 0; i < animators->size(); ++i) {
    Animator* animator = (*animators)[i];
    if (animator && animator->running() && animator->animation_)
      animator->guarded([&] { animator->advance(); });
  }
  // Clearing listed_ along with the entry lets onEnable() add the animator again.
  std::erase_if(*animators, [](const Ref<Animator>& animator) {
    return !animator || !(animator->listed_ = animator->running());
  });
}

void Animator::enter(int state, float time, float blendTime) {
  state_ = state;
  time_ = previousTime_ = time;
  blendTime_ = blendLeft_ = blendTime;
  begun_ = settled_ = false;
  ++entries_;
}

bool Animator::canTake(const Animation::Transition& transition) const {
  if (transition.exitTime) {
    // In a loop the exit opens only in the frame that passes it: with length 1 and exit 0.5, going
    // from 1.4 to 1.6 raises the count from 1 to 2. Without a loop it stays open once passed, so a
    // condition may come true later.
    const long earlier = current().loop ? timesPassed(current(), previousTime_, *transition.exitTime) : 0;
    if (timesPassed(current(), time_, *transition.exitTime) == earlier) return false;
  }
  return std::ranges::all_of(transition.conditions, [this](const Animation::Condition& condition) {
    return condition.holds(parameters_[condition.parameter].value);
  });
}

void Animator::followTransition() {
  const auto take = [this](const Animation::Transition& transition) {
    for (const Animation::Condition& condition : transition.conditions) {
      if (parameters_[condition.parameter].trigger) parameters_[condition.parameter].value = 0;
    }
    enter(transition.target, 0, transition.blendTime);
  };
  const auto isTrigger = [this](const auto& condition) { return parameters_[condition.parameter].trigger; };

  for (const Animation::Transition& transition : animation_->fromAnyState) {
    // A flag that stays set must not restart its state every frame.
    const bool repeats =
        transition.target == state_ && std::ranges::none_of(transition.conditions, isTrigger);
    if (!repeats && canTake(transition)) return take(transition);
  }
  for (const Animation::Transition& transition : current().transitions) {
    if (canTake(transition)) return take(transition);
  }
}

void Animator::advance() {
  // All clips note the scene's values before the first pose changes any of them.
  if (!std::exchange(clips_->restKnown, true)) {
    for (Clip& clip : clips_->byState) clip.rememberRest();
  }
  // Even a state that is left at once shows its first pose.
  if (!begun_) show(time_);
  if (!running()) return;
  // Transitions are judged by the clock of the last pose, before it moves on. If one is taken, the
  // elapsed time below already counts for the new state.
  followTransition();

  const float elapsed = std::max(speed, 0.f) * (realTime ? time::realDelta() : time::delta());
  const Animation::State& state = current();
  previousTime_ = time_;
  time_ +=
      elapsed * (state.speedParameter ? std::abs(parameters_[*state.speedParameter].value) : state.speed);
  // The blend runs at the animator's speed, not the state's, so a state with speed 0 still blends
  // in.
  blendLeft_ = std::max(blendLeft_ - elapsed, 0.f);
  // A finished state that has fully blended in needs no more posing, and its events have all been
  // passed.
  if (!settled_) show(previousTime_);
}

// Poses the objects and fires the events since `from`. Either may call back into this animator.
void Animator::show(double from) {
  const std::shared_ptr<Clips> clips = clips_;
  const Animation::State& state = current();
  Clip& clip = clips->byState[state_];
  const unsigned entry = entries_;
  if (!std::exchange(begun_, true)) {
    clip.begin();
    // Twice the tolerance, because timesPassed() adds it once: a mark at 0 then counts as not yet
    // passed at the start, and so it fires.
    from -= 2 * timeTolerance;  // takes in the events at the very start
  }

  const bool ended = !state.loop && time_ + timeTolerance >= state.length;
  settled_ = ended && !inTransition();
  // An ended state is posed at exactly its length, so that it reaches its last key. This also
  // keeps a state of length 0 away from the division.
  const float clipTime = ended ? state.length : float(std::fmod(time_ + timeTolerance, state.length));
  // With 0.1 left of a blend of 0.4, the new pose weighs 0.75.
  clip.pose(clipTime, inTransition() ? 1 - blendLeft_ / blendTime_ : 1);

  // Over the seam of a loop, the late events come before the early ones.
  std::vector<std::pair<long, std::size_t>> due;
  // Sorting by laps first puts the seam right. In a loop of 1 second going from 0.9 to 1.2, an
  // event at 0.95 has 0 earlier passes and one at 0.1 has 1, so 0.95 fires first. An event passed
  // several times in one frame fires once.
  for (std::size_t i = 0; i < state.cues.size(); ++i) {
    const float mark = state.cues[i].time;
    const long passed = timesPassed(state, from, mark);
    if (timesPassed(state, time_, mark) > passed) due.emplace_back(passed, i);
  }
  std::ranges::sort(due);
  for (const auto& [lap, cue] : due) {
    // Once a callback enters a state, even the same one again, the remaining events of the old run
    // are dropped.
    if (entry == entries_) guarded([&] { clip.call(cue); });
  }
}

}  // namespace mt
