/*
 * Lets a Ref find out that its target is gone, through a small counted record that can outlive the
 * target. The target holds one count and each Ref to it another; whoever gives up the last deletes
 * the record.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"
#include "engine/core/Type.h"

namespace mt {

Tracked::Tracked() : lifeline_(new Lifeline) {}

Tracked::~Tracked() {
  expire();
  if (--lifeline_->holders == 0) delete lifeline_;
}

RefBase::RefBase(const Tracked* target) : lifeline_(target ? target->lifeline_ : nullptr) {
  if (lifeline_) ++lifeline_->holders;
}

RefBase::RefBase(const RefBase& other) : lifeline_(other.lifeline_) {
  if (lifeline_) ++lifeline_->holders;
}

RefBase& RefBase::operator=(const RefBase& other) {
  // The copy takes its count first and releases the old record on return, so self-assignment
  // works.
  RefBase copy(other);
  std::swap(lifeline_, copy.lifeline_);
  return *this;
}

RefBase::~RefBase() {
  if (lifeline_ && --lifeline_->holders == 0) delete lifeline_;
}

void RefBase::throwNull(const std::type_info& pointerType) {
  std::string name = typeName(pointerType);
  name.pop_back();  // the asterisk
  throw Error("used a {} that is not set or is gone", name);
}

}  // namespace mt
