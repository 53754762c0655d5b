/*
 * Carries one run of the game from start to teardown. The constructor clears run state and asks
 * for the first scene, run paces the calls to frame, and frame takes the world and the hooks
 * through a fixed order of phases. The app functions share the status and options kept here; quit
 * only sets a flag, which run checks between frames.
 */
#include "engine/scene/Application.h"

#include <chrono>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/LogFile.h"

namespace mt {
namespace {

struct Status {
  bool quitting = false;
  bool paused = false;
  bool focused = true;
};
RunState<Status> status;

// Not a RunState: those may still need it while they are dropped.
AppOptions currentOptions;

}  // namespace

// The log opens while the options still hold their values, since the body moves them away. The
// reset comes before seeding and loading, which would otherwise be undone.
Application::Application(AppOptions options) : log_(std::make_unique<LogFile>(options)) {
  RunStateBase::resetAll();
  currentOptions = std::move(options);
  random::seed(currentOptions.seed);
  if (!currentOptions.firstScene.empty()) scenes::load(currentOptions.firstScene);
}

Application::~Application() {
  // Set first, so that what runs during the teardown finds app::quitting true.
  status->quitting = true;
  World& world = World::get();
  world.tellQuit();
  while (!world.roots().empty()) world.destroyNow(rootObjects());
  RunStateBase::resetAll();
  currentOptions = {};
}

void Application::frame(float realSeconds) {
  World& world = World::get();
  time::beginFrame(realSeconds);
  FrameHook::run(Phase::Input);
  scenes::activatePending();
  world.runStarts();
  while (time::beginFixedStep()) {
    world.runFixedUpdates();
    FrameHook::run(Phase::Physics);
  }
  FrameHook::run(Phase::Ui);
  world.runUpdates();
  Scheduler::advanceTime();
  FrameHook::run(Phase::Tweens);
  FrameHook::run(Phase::Animation);
  world.runLateUpdates();
  FrameHook::run(Phase::Layout);
  FrameHook::run(Phase::Draw);
  Scheduler::endFrame();
  world.destroyDoomed();
  FrameHook::run(Phase::Audio);
}

void Application::run() {
  using Clock = std::chrono::steady_clock;
  constexpr auto period = std::chrono::nanoseconds(1'000'000'000 / 60);
  auto due = Clock::now();
  // Gives the first frame a step of about 1/60 s rather than zero.
  auto previous = due - period;
  for (bool first = true; !status->quitting; first = false) {
    const auto now = Clock::now();
    frame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    // A broken later scene leaves the one before running; a broken first one would leave a black window.
    if (first && !currentOptions.firstScene.empty() && scenes::active().empty()) {
      throw Error("The game cannot start: its first scene, {}, is broken", currentOptions.firstScene);
    }
    // After 5 ms of work it sleeps some 11.7 ms; after 40 ms due becomes now, so lost time is not
    // made up by a burst of frames.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

namespace app {

const AppOptions& options() { return currentOptions; }
void quit() { status->quitting = true; }
bool quitting() { return status->quitting; }
bool paused() { return status->paused; }
bool focused() { return status->focused; }

void setPaused(bool paused) {
  // The old value tells whether this is a change; a repeated report reaches nobody.
  if (std::exchange(status->paused, paused) != paused) World::get().tellPaused(paused);
}

void setFocused(bool focused) {
  if (std::exchange(status->focused, focused) != focused) World::get().tellFocused(focused);
}

}  // namespace app
}  // namespace mt
