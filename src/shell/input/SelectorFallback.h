#pragma once

#include "state/Singleton.h"

namespace mt {

// Keys and controllers need a selection to work from. This finds them a new one when it has been lost.
class SelectorFallback : public SingletonDad<SelectorFallback> {
  void onCreate() override;
  void onLateUpdate() override;

  float timeSinceNotSelected = 0;
};

}  // namespace mt
