#include "narrative/NarrativeSeams.h"
#include "shell/screen/ScreenRescaler.h"
#include "state/Utils.h"

namespace mt {
namespace {

[[maybe_unused]] const bool wired = [] {
  narrativeSeams.translate = Utils::LocalizationHelper;
  narrativeSeams.fadeArea = ScreenRescaler::fadeArea;
  return true;
}();

}  // namespace
}  // namespace mt
