#pragma once

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
#include "engine/scene/Scenes.h"

namespace mt {

// A component of which a tile game has one. The first stays in charge and later copies remove their objects.
// A persistent one survives reloads of its own scene, but never follows the player into another.
template <class T, class Base = Component>
class GameService : public Base {
 public:
  static Ref<T> instance() { return *instance_; }

  bool isPersistant = true;

 protected:
  void onCreate() override {
    const Ref<T> first = instance();
    if (first && first->home_ == scenes::active()) return retire();
    *instance_ = static_cast<T*>(this);
    home_ = scenes::active();
    if (!isPersistant) return;
    this->object().keepAcrossScenes();
    this->keep(scenes::loaded.subscribe([this](const std::string& scene) {
      if (scene != home_) retire();
    }));
  }

 private:
  void retire() {
    this->object().setActive(false);
    this->object().destroy();
  }

  static inline RunState<Ref<T>> instance_;
  std::string home_;
};

}  // namespace mt
