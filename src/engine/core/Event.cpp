/*
 * Ties a subscription to its event through a shared slot. Ending the subscription only clears the
 * slot's flag, and the event drops such slots at its next add.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace mt {

Subscription::Subscription(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
Subscription::Subscription(Subscription&& other) noexcept = default;
Subscription::~Subscription() { reset(); }

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    slot_ = std::move(other.slot_);
  }
  return *this;
}

void Subscription::reset() {
  // The event, or a raise in progress, may still hold the slot, so releasing it alone would not
  // stop the handler.
  if (slot_) slot_->connected = false;
  slot_.reset();
}

bool EventBase::hasSubscribers() const {
  return std::ranges::any_of(slots_, [](const auto& slot) { return slot->connected; });
}

Subscription EventBase::add(std::shared_ptr<Subscription::Slot> slot) {
  std::erase_if(slots_, [](const auto& old) { return !old->connected; });
  slots_.push_back(slot);
  return Subscription(std::move(slot));
}

// Returns a copy that shares the slots, so handlers can subscribe during a raise without
// disturbing its loop.
EventBase::Slots EventBase::connectedSlots() const {
  Slots connected;
  std::ranges::copy_if(slots_, std::back_inserter(connected),
                       [](const auto& slot) { return slot->connected; });
  return connected;
}

}  // namespace mt
