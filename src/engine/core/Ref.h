#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace mt {

// Something that a Ref can point at.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

 protected:
  // From here on every Ref to this reads as null.
  void expire() { lifeline_->alive = false; }

 private:
  friend class RefBase;
  struct Lifeline {
    int holders = 1;
    bool alive = true;
  };
  Lifeline* lifeline_;
};

class RefBase {
 protected:
  RefBase() = default;
  explicit RefBase(const Tracked* target);
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase& other);
  ~RefBase();

  bool alive() const { return lifeline_ && lifeline_->alive; }
  [[noreturn]] static void throwNull(const std::type_info& pointerType);

 private:
  Tracked::Lifeline* lifeline_ = nullptr;
};

// Reads as null once its target is gone; using it then throws Error. T may be only declared.
template <class T>
class Ref : RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target), target_(target) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : Ref(other.get()) {}

  T* get() const { return alive() ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const {
    if (!alive()) throwNull(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
};

}  // namespace mt
