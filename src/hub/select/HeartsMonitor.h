#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

// Shows a heart for each date that this run has had with a dad.
class HeartsMonitor : public Component {
 public:
  static void describe(Type<HeartsMonitor>& type);

  void SetHearts(const std::string& dadName);

  std::vector<Ref<Object>> hearts;
  std::vector<Ref<Object>>
      fuckedParticles;  // Revovi's, in place of the hearts, if the player stayed till morning
};

}  // namespace mt
