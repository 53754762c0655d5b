#pragma once

#include "engine/core/Component.h"

namespace mt {

// Destroys its object a while after it starts.
class TimedDestroy : public Component {
 public:
  static void describe(Type<TimedDestroy>& type);

  void Destruct();

  float delay = 0;  // seconds

 private:
  void onStart() override { after(delay, "Destruct"); }
};

}  // namespace mt
