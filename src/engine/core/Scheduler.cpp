/*
 * Runs sequences and delayed calls as tasks in one list, in starting order. A task is also listed
 * with its owner. advanceTime serves conditions and timed waits, endFrame the waits for the end of
 * a frame; both resume what is due and then drop stopped tasks.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/RunState.h"
#include "engine/core/ScenePause.h"
#include "engine/core/Time.h"

namespace mt {
namespace {

// Keeps sixty frames of a sixtieth from falling short of a second.
constexpr float slack = 1e-4f;

RunState<std::vector<std::shared_ptr<Running>>> tasks;

bool isDue(Running& task) {
  if (task.condition) {
    bool holds = false;
    bool answered = false;
    task.owner->guarded([&] {
      holds = task.condition();
      answered = true;
    });
    // A condition that throws leaves answered false, and its task ends instead of being asked
    // again in each pass.
    if (!answered) task.stop();
    return holds;
  }
  const bool real = task.wait.kind == Wait::Kind::RealTime;
  if (!real && task.wait.kind != Wait::Kind::GameTime) return false;
  // A wait begun in this frame must not be charged with this frame's delta. Only a call without
  // delay is due at once.
  if (task.waitingSince == time::frameCount()) return task.call && task.wait.seconds <= 0;
  task.wait.seconds -= real ? time::realDelta() : time::delta();
  return task.wait.seconds <= slack;
}

// Tasks that start meanwhile wait for the next pass.
template <class Test>
void resumeWhere(Test due) {
  for (std::size_t i = 0, count = tasks->size(); i < count; ++i) {
    // A resumed task may start others and so reallocate the list; this copy keeps the task alive
    // meanwhile.
    const std::shared_ptr<Running> task = (*tasks)[i];
    if (task->stopped || scenePause::holds(*task->owner)) continue;
    if (due(*task) && !task->stopped) task->resume();
  }
  std::erase_if(*tasks, [](const auto& task) { return task->stopped; });
}

void runCall(Running& task) {
  task.owner->guarded(task.call);
  if (task.interval) {
    // The remainder, often slightly negative, goes into the next wait so that lateness does not
    // add up: with an interval of 1 and -0.02 left, the next wait is 0.98.
    task.waitFor(seconds(task.wait.seconds + *task.interval));
  } else {
    task.stopped = true;
  }
}

void runSequence(Running& task) {
  // Each round resumes the innermost sequence. If that awaited another, the next round starts the
  // new one; if it finished, its caller goes on. The loop ends at a wait or a stop.
  for (task.waiting = false; !task.waiting && !task.stopped;) {
    task.innermost.resume();
    if (!task.innermost.done()) continue;
    const auto& promise = task.innermost.promise();
    if (promise.caller) {
      task.innermost = promise.caller;
    } else {
      task.stopped = true;
      if (promise.error) task.owner->guarded([&] { std::rethrow_exception(promise.error); });
    }
  }
}

}  // namespace

void Running::begin(Sequence started) {
  // Read the handle before the move below empties started.
  innermost = started.handle_;
  innermost.promise().running = this;
  sequence.emplace(std::move(started));
  resume();
}

void Running::waitFor(Wait next) {
  wait = next;
  waitingSince = time::frameCount();
  waiting = true;
}

void Running::resume() {
  // isDue looks at the condition first, so an old one would hide the next timed wait.
  condition = nullptr;
  executing = true;
  call ? runCall(*this) : runSequence(*this);
  executing = false;
  if (stopped) stop();
}

void Running::stop() {
  stopped = true;
  // A frame that is running is destroyed once it has come to its next wait.
  if (!executing) sequence.reset();
}

std::shared_ptr<Running> Scheduler::add(Component& owner) {
  auto task = std::make_shared<Running>();
  task->owner = owner;
  std::erase_if(owner.tasks_, [](const auto& old) { return old->stopped; });
  owner.tasks_.push_back(task);
  tasks->push_back(task);
  return task;
}

Task Scheduler::start(Component& owner, Sequence sequence) {
  const auto task = add(owner);
  // Runs the sequence up to its first wait, so the returned Task may already be done.
  task->begin(std::move(sequence));
  return Task(task);
}

Task Scheduler::schedule(Component& owner, float delay, std::optional<float> interval,
                         std::function<void()> call) {
  const auto task = add(owner);
  task->call = std::move(call);
  task->interval = interval;
  task->waitFor(seconds(delay));
  return Task(task);
}

void Scheduler::advanceTime() { resumeWhere(isDue); }

void Scheduler::endFrame() {
  resumeWhere(
      [](const Running& task) { return !task.condition && task.wait.kind == Wait::Kind::EndOfFrame; });
}

}  // namespace mt
