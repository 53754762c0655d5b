#pragma once

#include "engine/core/Component.h"

namespace mt {

// Hangs its object's line from there to the hook.
class FishingLine : public Component {
 public:
  static void describe(Type<FishingLine>& type);

  Ref<Transform> hook;

 private:
  void onLateUpdate() override;
};

}  // namespace mt
