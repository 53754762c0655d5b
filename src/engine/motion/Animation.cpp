/*
 * Reads a state machine from a parsed document and checks it on the way, so that names become
 * indices and bad times fail at the place they were written. parse() is the way in, and its order
 * matters: parameters first, then the names of all states, then each state's contents, since
 * transitions and conditions look both up. Transitions, conditions and key labels are small
 * phrases that cutClause() takes apart from the right.
 */
#include "engine/motion/Animation.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace mt {
namespace {

template <class Named>
int indexOf(const std::vector<Named>& items, std::string_view kind, std::string_view name,
            const Value& source) {
  const auto found = std::ranges::find(items, name, &Named::name);
  if (found != items.end()) return int(found - items.begin());
  std::vector<std::string> names;
  for (const Named& item : items) names.push_back(item.name);
  source.fail(unknownName(kind, name, names));
}

Value wordAt(std::string_view word, const Value& source) {
  // The new scalar takes over the location of `source`, so that a bad number inside a longer text
  // still fails at that text.
  return Value::scalar(std::string(trim(word))).locateLike(source);
}

float readSeconds(const Value& value) {
  if (value.asFloat() < 0) value.fail("a time cannot be negative");
  return value.asFloat();
}

const Value& optionalKey(const Value& map, std::string_view key) {
  // Static because a reference to it is returned. Callers read this null as an empty map or list.
  static const Value absent;
  const Value* found = map.find(key);
  return found ? *found : absent;
}

Value::List oneOrMany(const Value& value) {
  return value.isList() || value.isNull() ? value.asList() : Value::List{value};
}

// Cuts `keyword` and all that follows off `text`, and gives what followed.
std::optional<std::string> cutClause(std::string& text, std::string_view keyword) {
  // The last match is taken, and the keyword goes too: cutting " blend " from "Open if ready blend
  // 0.2" gives "0.2" and leaves "Open if ready". Without a match `text` stays as it is.
  const auto at = text.rfind(keyword);
  if (at == text.npos) return {};
  std::string clause = text.substr(at + keyword.size());
  text.erase(at);
  return clause;
}

Animation::Parameter readParameter(const std::string& name, const Value& source) {
  if (source.isNumber()) return {name, false, source.asFloat()};
  if (source.kind() == Value::Kind::Bool) return {name, false, float(source.asBool())};
  if (source.asText() != "trigger") source.fail("a parameter is true, false, a number or \"trigger\"");
  return {name, true};
}

Animation::Track readTrack(std::string address, const Value& source, Ease ease) {
  const bool relative = address.ends_with('+');
  if (relative) address.pop_back();
  Animation::Track track{address, relative, {}, source};
  if (!source.isMap()) {
    track.keys.push_back({0, ease, source});
    return track;
  }
  // `label` is a copy, since cutClause() shortens it. A label is a time, or a time and an ease
  // after a space; a key without its own ease takes the state's.
  for (auto [label, value] : source.asMap()) {
    const auto easeName = cutClause(label, " ");
    const float time = readSeconds(wordAt(label, source));
    // lastTime() takes the last key as the latest, so keys must be written in rising order, with
    // no two at the same time.
    if (!track.keys.empty() && time <= track.keys.back().time) source.fail("the times of keys must rise");
    track.keys.push_back({time, easeName ? fromValue<Ease>(wordAt(*easeName, source)) : ease, value});
  }
  if (track.keys.empty()) source.fail("a track needs a key");
  return track;
}

void readCues(const Value& source, Animation::State& state) {
  for (const auto& [label, calls] : source.asMap()) {
    // "end" stands for the state's length, which must therefore be settled before this is called.
    const float time = label == "end" ? state.length : readSeconds(wordAt(label, calls));
    if (time > state.length) calls.fail("this event comes after the state's end");
    for (const Value& call : oneOrMany(calls)) state.cues.push_back({time, call});
  }
  // Stable, so that events at the same time fire in the order they were written. The animator
  // relies on this order when it sorts by index.
  std::ranges::stable_sort(state.cues, {}, &Animation::Cue::time);
}

float lastTime(const Animation::State& state, const Value& events) {
  float last = 0;
  for (const Animation::Track& track : state.tracks) last = std::max(last, track.keys.back().time);
  for (const auto& [label, calls] : events.asMap()) {
    // An "end" event cannot help to find the length, because its own time comes from it.
    if (label != "end") last = std::max(last, readSeconds(wordAt(label, calls)));
  }
  return last;
}

// "Open", "not Open" or "mood >= 2".
Animation::Condition readCondition(std::string text, const Animation& animation, const Value& source) {
  // Holds only at exactly 0, where a flag is off.
  if (text.starts_with("not "))
    return {animation.parameterIndex(text.substr(4), source), 0, false, true, false};
  for (const std::string_view sign : {" == ", " != ", " < ", " <= ", " > ", " >= "}) {
    const auto operand = cutClause(text, sign);
    if (!operand) continue;
    // The sign becomes three answers, for a value below, at and above the operand. " >= " gives
    // false, true, true. " != " contains "=" as well, so it is told apart first and gives true,
    // false, true.
    const bool unequal = contains(sign, "!");
    return {animation.parameterIndex(text, source), wordAt(*operand, source).asFloat(),
            unequal || contains(sign, "<"), !unequal && contains(sign, "="), unequal || contains(sign, ">")};
  }
  // A bare name keeps the defaults, operand 0 and true on either side of it, so any value but 0
  // holds.
  return {animation.parameterIndex(text, source)};
}

// "TARGET [if CONDITION [and CONDITION]...] [at end|SECONDS] [blend SECONDS]"; `from` is null for any state.
Animation::Transition readTransition(const Value& source, const Animation::State* from,
                                     const Animation& animation) {
  std::string text = source.asText();
  Animation::Transition transition;
  // Clauses are cut from last to first, because each cut takes all the text to its right. "Open if
  // ready at 0.5 blend 0.2" gives up "0.2", then "0.5", then "ready", and leaves the target
  // "Open".
  if (const auto time = cutClause(text, " blend ")) transition.blendTime = readSeconds(wordAt(*time, source));
  const auto exit = cutClause(text, " at ");
  const auto conditions = cutClause(text, " if ");
  transition.target = animation.stateIndex(text, source);
  if (conditions) {
    for (const std::string& condition : split(*conditions, " and ")) {
      transition.conditions.push_back(readCondition(condition, animation, source));
    }
  }
  // With a condition and no "at", the transition may happen at any time. With neither, it waits
  // for the state's end, so `from` must already have its length.
  if (!exit && conditions) return transition;
  if (!from) source.fail("a transition from any state takes a condition and no time");
  transition.exitTime = !exit || *exit == "end" ? from->length : readSeconds(wordAt(*exit, source));
  return transition;
}

void readState(const Value& source, Animation::State& state, const Animation& animation) {
  source.allowKeys({"keys", "ease", "length", "loop", "speed", "events", "to"});
  const Ease ease = source.find("ease") ? fromValue<Ease>(source.at("ease")) : Ease::Linear;
  for (const auto& [address, keys] : optionalKey(source, "keys").asMap()) {
    state.tracks.push_back(readTrack(address, keys, ease));
  }
  const Value& events = optionalKey(source, "events");
  // The length comes after the tracks, which it may be measured from, and before the events and
  // transitions, which may refer to the end.
  state.length = source.find("length") ? readSeconds(source.at("length")) : lastTime(state, events);
  readCues(events, state);

  if (const Value* loop = source.find("loop")) state.loop = loop->asBool();
  // The animator divides by the length of a looping state.
  if (state.loop && state.length == 0) source.fail("a loop needs a length");
  if (const Value* speed = source.find("speed"); speed && speed->isText()) {
    state.speedParameter = animation.parameterIndex(speed->asText(), *speed);
  } else if (speed) {
    state.speed = speed->asFloat();
    if (state.speed < 0) speed->fail("a speed cannot be negative");
  }
  for (const Value& transition : oneOrMany(optionalKey(source, "to"))) {
    state.transitions.push_back(readTransition(transition, &state, animation));
  }
}

}  // namespace

bool Animation::Condition::holds(float value) const {
  return value < operand ? whenBelow : value > operand ? whenAbove : whenEqual;
}

std::shared_ptr<Animation> Animation::load(const ResourceFile& file) { return parse(file.parse()); }

std::shared_ptr<Animation> Animation::parse(const Value& source) {
  source.allowKeys({"parameters", "states", "any", "restore"});
  auto animation = std::make_shared<Animation>();
  if (const Value* restore = source.find("restore")) animation->restore = restore->asBool();
  for (const auto& [name, value] : optionalKey(source, "parameters").asMap()) {
    animation->parameters.push_back(readParameter(name, value));
  }

  const Value::Map& states = source.at("states").asMap();
  if (states.empty()) source.fail("an animation needs a state");
  // All names go in before any state is read, so that a transition can lead to a state further
  // down. Both lists keep the same order, which the index below relies on.
  for (const auto& [name, state] : states) animation->states.push_back({name});
  for (std::size_t i = 0; i < states.size(); ++i)
    readState(states[i].second, animation->states[i], *animation);
  for (const Value& transition : oneOrMany(optionalKey(source, "any"))) {
    animation->fromAnyState.push_back(readTransition(transition, nullptr, *animation));
  }
  return animation;
}

int Animation::stateIndex(std::string_view name, const Value& source) const {
  return indexOf(states, "state", name, source);
}

int Animation::parameterIndex(std::string_view name, const Value& source) const {
  return indexOf(parameters, "parameter", name, source);
}

}  // namespace mt
