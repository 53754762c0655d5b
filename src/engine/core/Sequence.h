#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace mt {

struct Running;

// What a sequence can wait for; made by the functions below. A wait always lasts past the present step.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };

  Kind kind = Kind::GameTime;
  float seconds = 0;
};

inline Wait seconds(float duration) { return {Wait::Kind::GameTime, duration}; }
inline Wait realSeconds(float duration) { return {Wait::Kind::RealTime, duration}; }
inline Wait nextFrame() { return realSeconds(0); }
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }

// Anything with `bool done() const` can be waited for: a started sequence, a tween, a scene load.
template <class T>
concept Finishes = requires(const T& thing) {
  bool(thing.done());
};

// A coroutine owned by a component; see Component::start. It takes its arguments by value and is never a
// capturing lambda. It can co_await a Wait, anything that Finishes, or another Sequence, which then runs as
// part of it.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Pause {
    bool await_ready() const { return ready; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}
    bool ready = false;
  };

  struct Call {
    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;
    Handle callee;
  };

  struct promise_type {
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(Wait wait);
    Call await_transform(Sequence&& callee) { return {callee.handle_}; }
    template <Finishes T>
    Pause await_transform(const T& thing) {
      return pauseUntil([thing] { return thing.done(); });
    }
    Pause pauseUntil(std::function<bool()> condition);

    Running* running = nullptr;
    Handle caller;
    std::exception_ptr error;
  };

  Sequence(Sequence&& other) noexcept;
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence();

 private:
  friend struct Running;
  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Ends at once when the condition holds already. Capture only pointers and numbers in the condition: GCC 12
// destroys a lambda written inside a co_await twice.
Sequence until(std::function<bool()> condition);

// A started sequence or a delayed call. Dropping the handle leaves it running.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<Running> running);

  bool done() const;
  // A sequence that stops itself runs on to its next wait.
  void stop();

 private:
  std::weak_ptr<Running> running_;
};

}  // namespace mt
