#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mt {

// Keeps a handler subscribed for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
 public:
  struct Slot {
    bool connected = true;
  };

  Subscription() = default;
  explicit Subscription(std::shared_ptr<Slot> slot);
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  void reset();
  explicit operator bool() const { return slot_ != nullptr; }

 private:
  std::shared_ptr<Slot> slot_;
};

class EventBase {
 public:
  bool hasSubscribers() const;

 protected:
  using Slots = std::vector<std::shared_ptr<Subscription::Slot>>;

  Subscription add(std::shared_ptr<Subscription::Slot> slot);
  Slots connectedSlots() const;

 private:
  Slots slots_;
};

// Handlers run in the order they subscribed. One added during a raise waits for the next; one removed
// during a raise is not called.
template <class... Args>
class Event : public EventBase {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription subscribe(Handler handler) { return add(std::make_shared<Slot>(std::move(handler))); }

  template <class Self, class Method>
  Subscription subscribe(Self* self, Method method) {
    return subscribe([self, method](Args... args) { (self->*method)(args...); });
  }

  void raise(Args... args) const {
    for (const auto& slot : connectedSlots()) {
      if (slot->connected) static_cast<Slot&>(*slot).handler(args...);
    }
  }

 private:
  struct Slot : Subscription::Slot {
    explicit Slot(Handler handler) : handler(std::move(handler)) {}
    Handler handler;
  };
};

}  // namespace mt
