#pragma once

#include "engine/core/Component.h"
#include "engine/core/RunState.h"

namespace mt {

// Where one kind of singleton stands in this run of the application.
struct SingletonSlot {
  Component* findOrCreate(const std::type_info& kind, bool fromTemplate);

  Ref<Component> instance;
  bool applicationIsQuitting = false;
};

// For an onCreate: the first of its type lasts the run, and a later one destroys its object.
void keepOnlyTheFirst(Component& component);

// A component that exists once and is reached from anywhere. The first use finds it in the scene, or else
// makes one that survives scene changes. Main thread only.
template <class T, bool fromTemplate>
class Singleton : public Component {
 public:
  // Null once a T has been destroyed, so code that runs at shutdown must check.
  static Ref<T> Instance() { return static_cast<T*>(slot_->findOrCreate(typeid(T), fromTemplate)); }

 protected:
  // A T that overrides this is made again after it was destroyed.
  void onDestroy() override { slot_->applicationIsQuitting = true; }

 private:
  static inline RunState<SingletonSlot> slot_;
};

// Made on an empty object.
template <class T>
using SingletonDad = Singleton<T, false>;

// Made from the template that has T's name.
template <class T>
using SingletonPrefab = Singleton<T, true>;

}  // namespace mt
