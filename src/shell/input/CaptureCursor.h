#pragma once

#include "state/Singleton.h"

namespace mt {

// Keeps the cursor from straying to another monitor while the game fills the screen.
class CaptureCursor : public SingletonDad<CaptureCursor> {
  void onUpdate() override;

  bool _locked = false;  // by this component; another's lock is left alone
};

}  // namespace mt
