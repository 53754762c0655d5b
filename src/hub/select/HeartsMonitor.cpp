/*
 * Lights one marker for each date had with a dad, taken from either the hearts or the particles,
 * and switches the rest off.
 */
#include "hub/select/HeartsMonitor.h"

#include "engine/Engine.h"
#include "state/Run.h"
#include "state/records/DateHistory.h"

namespace mt {

REGISTER_COMPONENT(HeartsMonitor);

void HeartsMonitor::describe(Type<HeartsMonitor>& type) {
  type.field("hearts", &HeartsMonitor::hearts, required)
      .field("fuckedParticles", &HeartsMonitor::fuckedParticles, required);
}

void HeartsMonitor::SetHearts(const std::string& dadName) {
  // A result of 3 lights the first two markers; 1 or less lights none.
  const int had = currentRun::dates().CalculateDatesForDad(dadName) - 1;
  const bool sparkling = dadName == "Revovi" && DateHistory::IFuckedRevovi();
  for (int i = 0; i < int(hearts.size()); ++i) {
    hearts[i]->setActive(i < had && !sparkling);
    // fuckedParticles must be at least as long as hearts, or at() throws.
    fuckedParticles.at(i)->setActive(i < had && sparkling);
  }
}

}  // namespace mt
