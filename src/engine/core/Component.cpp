/*
 * Carries out a component's requests through World, for enabling and destruction, and Scheduler,
 * for sequences and delayed calls. Both kinds of task share tasks_ and are told apart by
 * task->call, which marks a delayed call; stopSequences and cancelDelayedCalls rely on it to leave
 * each other's tasks alone.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Type.h"
#include "engine/core/World.h"

namespace mt {

void Component::describe(Type<Component>& type) {
  type.property("enabled", &Component::enabled, &Component::setEnabled);
}

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name; }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Before creation only the flag is stored, with no refresh.
  if (created_) World::get().refresh(*this);
}

void Component::destroy() { World::get().doom(*this); }

Task Component::start(Sequence sequence) {
  return object_->active() ? Scheduler::start(*this, std::move(sequence)) : Task();
}

void Component::stopSequences() {
  // A copy: a stopped sequence's locals may start others as they go.
  for (const auto& task : std::vector(tasks_)) {
    if (!task->call) task->stop();
  }
}

Task Component::after(float delay, std::function<void()> call) {
  // The empty interval sets this apart from `every`: the call runs once.
  return Scheduler::schedule(*this, delay, {}, std::move(call));
}

Task Component::every(float delay, float interval, std::function<void()> call) {
  return Scheduler::schedule(*this, delay, interval, std::move(call));
}

Task Component::after(float delay, std::string_view method) {
  // Looked up now rather than when the delay ends, so the text behind `method` need not outlive
  // this call.
  const Method* row = &type().method(method, {});
  return after(delay, [this, row] { row->call(this, {}); });
}

void Component::cancelDelayedCalls() {
  for (const auto& task : tasks_) {
    if (task->call) task->stop();
  }
}

void Component::keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

void Component::report(const std::exception& error) const {
  log::error("{} on {}: {}", type().name, object_->path(), error.what());
}

}  // namespace mt
