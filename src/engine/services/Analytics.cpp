/*
 * Appends reports to one list in memory; a later report() may invalidate references to its
 * elements.
 */
#include "engine/services/Analytics.h"

#include "engine/core/RunState.h"

namespace mt::analytics {
namespace {

RunState<std::vector<Report>> recorded;

}  // namespace

void report(Milestone milestone, std::string name, int step) {
  recorded->push_back({milestone, std::move(name), step});
}

const std::vector<Report>& reports() { return *recorded; }

}  // namespace mt::analytics
