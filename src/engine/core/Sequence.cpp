/*
 * Connects coroutines to the Running task that drives them: awaiting something records in the task
 * what to wait for or which nested sequence to run next.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Scheduler.h"

namespace mt {
namespace {

struct Condition {
  bool done() const { return (*holds)(); }
  const std::function<bool()>* holds;
};

}  // namespace

// Emptying the source leaves one owner to destroy the frame.
Sequence::Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

void Sequence::Call::await_suspend(Handle caller) const {
  callee.promise().caller = caller;
  callee.promise().running = caller.promise().running;
  // The callee is not resumed here; the loop in runSequence does that.
  callee.promise().running->innermost = callee;
}

void Sequence::Call::await_resume() const {
  // An error in a nested sequence surfaces at the caller's co_await, where it can be caught.
  if (callee.promise().error) std::rethrow_exception(callee.promise().error);
}

Sequence::Pause Sequence::promise_type::await_transform(Wait wait) {
  running->waitFor(wait);
  return {};
}

Sequence::Pause Sequence::promise_type::pauseUntil(std::function<bool()> condition) {
  if (condition()) return {.ready = true};
  running->condition = std::move(condition);
  running->waiting = true;
  return {};
}

Sequence until(std::function<bool()> condition) {
  // The parameter lives in the coroutine's frame, so the pointer stays valid across waits.
  const Condition awaited{&condition};
  co_await awaited;
}

Task::Task(std::weak_ptr<Running> running) : running_(std::move(running)) {}

bool Task::done() const {
  const auto running = running_.lock();
  return !running || running->stopped;
}

void Task::stop() {
  if (const auto running = running_.lock()) running->stop();
}

}  // namespace mt
