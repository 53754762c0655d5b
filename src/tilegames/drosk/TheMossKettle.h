#pragma once

#include "engine/core/Object.h"
#include "engine/core/RunState.h"

namespace mt::TheMossKettle {

// A base for a component that is reached through its type. The newest takes over, unless it is persistent:
// then the first lasts the run, through every scene, and later ones remove their objects.
template <class Instance>
class Singleton : public Component {
 public:
  static Ref<Instance> instance() { return *instance_; }

  void onCreate() override {
    if (isPersistant && instance()) return object().destroy();
    *instance_ = static_cast<Instance*>(this);
    if (isPersistant) object().keepAcrossScenes();
  }

  bool isPersistant = false;

 private:
  static inline RunState<Ref<Instance>> instance_;
};

}  // namespace mt::TheMossKettle
