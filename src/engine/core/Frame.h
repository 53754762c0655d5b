#pragma once

namespace mt {

// Where engine modules join the frame, in the order of running. Components' own calls lie between:
//   Input, starts, {fixed updates, Physics}..., Ui, updates, sequences and delayed calls, Tweens, Animation,
//   late updates, Layout, Draw, end-of-frame sequences, destruction, Audio.
// LeaveScene runs once the old scene's objects are gone: the time to put shared settings back.
enum class Phase { Input, Physics, Ui, Tweens, Animation, Layout, Draw, Audio, LeaveScene };

// Declared at namespace scope: `const FrameHook hook(Phase::Layout, layOutCanvases);`
class FrameHook {
 public:
  // Within a phase, lower orders run first.
  FrameHook(Phase phase, void (*run)(), int order = 0);

  static void run(Phase phase);
};

}  // namespace mt
