#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

// A sequence or a delayed call in progress.
struct Running {
  void begin(Sequence started);
  void waitFor(Wait next);
  void resume();
  void stop();

  Ref<Component> owner;
  std::optional<Sequence> sequence;
  Sequence::Handle innermost;
  std::function<void()> call;
  std::optional<float> interval;  // of a repeating call

  Wait wait;
  std::function<bool()> condition;
  long waitingSince = 0;  // a frame's number
  bool waiting = false;
  bool executing = false;
  bool stopped = false;
};

// Resumes sequences and makes delayed calls, in the order they were started.
class Scheduler {
 public:
  static Task start(Component& owner, Sequence sequence);
  static Task schedule(Component& owner, float delay, std::optional<float> interval,
                       std::function<void()> call);

  static void advanceTime();
  static void endFrame();

 private:
  static std::shared_ptr<Running> add(Component& owner);
};

}  // namespace mt
