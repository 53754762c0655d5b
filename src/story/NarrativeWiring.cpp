#include "narrative/NarrativeSeams.h"
#include "state/Utils.h"

namespace mt {
namespace {

[[maybe_unused]] const bool wired = [] {
  narrativeSeams.translate = Utils::LocalizationHelper;
  return true;
}();

}  // namespace
}  // namespace mt
