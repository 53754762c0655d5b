/*
 * Ties one state of an animation to the fields and methods of real objects and writes its poses to
 * them. The constructor makes a channel for each track and wires the cues as calls. rememberRest
 * has to run before the first pose, since restoring channels and relative keys build on the values
 * it stores; begin then notes where a play starts, and pose draws on both. Smooth fields are
 * interpolated and blended, while the others jump from key to key.
 */
#include "engine/motion/Clip.h"

#include <algorithm>
#include <set>

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"

namespace mt {
namespace {

// An animation serves many objects, so its names reach only what lies below the animated one.
class ChildResolver : public Resolver {
 public:
  explicit ChildResolver(Object& root) : Resolver(&root), root_(root) {}

 private:
  Object& named(std::string_view path, const Value& source) const override {
    return animatedObject(root_, path, source);
  }

  Object& root_;
};

// A bare `Ring` is short for `.Ring`.
Value withTarget(const Value& call) {
  const std::string& text = call.asText();
  // In `Ring 0.5` the space at 4 comes before the dot at 6, so the dot belongs to an argument and
  // the call still becomes `.Ring 0.5`.
  return text.find('.') < text.find(' ') ? call : Value("." + text).locateLike(call);
}

}  // namespace

Clip::Channel::Channel(const Animation::Track& track, Object& root, bool restoring)
    : track(&track), field(AnimatedField::find(root, track.address, track.source)), restoring(restoring) {
  if (!field.smooth() && track.relative)
    track.source.fail("only numbers, vectors and colours can be relative");
  if (!field.smooth()) return;
  for (const Animation::Key& key : track.keys) {
    points.push_back(key.value.isNull() ? std::optional<Vec4>() : field.parse(key.value));
  }
}

Vec4 Clip::Channel::sample(float time) const {
  if (restoring) return rest;
  const auto& keys = track->keys;
  // A key without a value stands for the value noted at begin, and a relative track adds nothing
  // to that.
  const auto point = [&](std::size_t i) {
    return points[i] ? *points[i] + (track->relative ? rest : Vec4()) : start;
  };
  // Finds the first key later than `time`, so the keys must be sorted. Of two keys at the same
  // time the later wins, and the span blended below is never empty.
  const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Animation::Key::time) - keys.begin();
  if (next == 0) return point(0);
  if (next == keys.size()) return point(next - 1);
  const float progress = inverseLerp(keys[next - 1].time, keys[next].time, time);
  return tween::blend(point(next - 1), point(next), Easing(keys[next].ease)(progress));
}

void Clip::Channel::step(float time) {
  const auto next = std::ranges::upper_bound(track->keys, time, {}, &Animation::Key::time);
  const Value* due = restoring ? &restValue : next == track->keys.begin() ? nullptr : &next[-1].value;
  // Compares addresses, not values: a field is set once when a key falls due and then left alone
  // until another does. Before the first key nothing is set.
  if (std::exchange(shown, due) != due && due) field.set(*due);
}

Clip::Clip(const Animation& animation, const Animation::State& state, Object& root) {
  if (animation.restore) {
    std::set<std::string_view> covered;
    for (const Animation::Track& track : state.tracks) covered.insert(track.address);
    for (const Animation::State& other : animation.states) {
      for (const Animation::Track& track : other.tracks) {
        // Several other states may drive one address; the set lets only the first of them add a
        // channel.
        if (covered.insert(track.address).second) channels_.emplace_back(track, root, true);
      }
    }
  }
  // Last, so that a keyed part wins over a restored whole.
  for (const Animation::Track& track : state.tracks) channels_.emplace_back(track, root, false);
  for (const Animation::Cue& cue : state.cues) calls_.emplace_back(withTarget(cue.call), ChildResolver(root));
}

void Clip::rememberRest() {
  for (Channel& channel : channels_) {
    if (!channel.field.alive()) continue;
    if (channel.field.smooth()) {
      channel.rest = channel.field.read();
    } else if (channel.restoring) {
      channel.restValue = channel.field.get();
    }
  }
}

void Clip::begin() {
  for (Channel& channel : channels_) {
    channel.shown = nullptr;
    if (channel.field.alive() && channel.field.smooth()) channel.start = channel.field.read();
  }
}

void Clip::pose(float time, float weight) {
  for (Channel& channel : channels_) {
    if (!channel.field.alive()) continue;
    if (channel.field.smooth()) {
      channel.field.write(tween::blend(channel.start, channel.sample(time), weight));
    } else {
      channel.step(time);
    }
  }
}

}  // namespace mt
