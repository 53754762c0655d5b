#pragma once

namespace mt {

// A step of the game's start-up, which runs once before the first scene, after the stored settings are read.
// Declared at namespace scope by a part of the game above the shell: `const StartUpStep step(readTiles);`
class StartUpStep {
 public:
  explicit StartUpStep(void (*run)());
};

}  // namespace mt
