#include "engine/core/RunState.h"

#include <vector>

namespace mt {
namespace {

std::vector<RunStateBase*>& created() {
  static std::vector<RunStateBase*> states;
  return states;
}

}  // namespace

void RunStateBase::noteCreated() { created().push_back(this); }

void RunStateBase::resetAll() {
  // A destructor may bring another state back to life; that one is then dropped in its turn.
  while (!created().empty()) {
    RunStateBase* newest = created().back();
    created().pop_back();
    newest->reset();
  }
}

}  // namespace mt
