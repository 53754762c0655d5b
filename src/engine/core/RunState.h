#pragma once

#include <functional>

namespace mt {

class RunStateBase {
 public:
  // Drops every value, the newest first. The application calls it when it ends.
  static void resetAll();

 protected:
  ~RunStateBase() = default;
  void noteCreated();
  virtual void reset() = 0;
};

// State that lasts one run of the application: made on first use, gone when the application ends.
// Declare it at namespace scope or as a static member.
template <class T>
class RunState final : RunStateBase {
 public:
  RunState() : make_([] { return new T(); }) {}
  explicit RunState(T initial) : make_([initial] { return new T(initial); }) {}
  RunState(const RunState&) = delete;

  T& operator*() {
    if (!value_) {
      value_ = make_();
      noteCreated();
    }
    return *value_;
  }
  T* operator->() { return &**this; }
  // Null until first used.
  T* existing() { return value_; }

 private:
  void reset() override {
    delete value_;
    value_ = nullptr;
  }

  std::function<T*()> make_;
  T* value_ = nullptr;
};

}  // namespace mt
