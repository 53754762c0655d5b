#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace mt {

// Owns every object, and makes the calls of a component's life. For the engine's own use.
class World {
 public:
  static World& get();
  ~World();

  Object& create();
  std::vector<Transform*>& roots() { return roots_; }

  // Activates them as one: every one counts as active before the first onCreate.
  void activate(const std::vector<Object*>& objects);
  void refresh(const std::vector<Object*>& tops);
  void refresh(Component& component);

  void doom(Object& object) { doomedObjects_.emplace_back(object); }
  void doom(Component& component) { doomedComponents_.emplace_back(component); }
  void destroyDoomed();
  // Never from inside a component's callback, unless the objects were never active.
  void destroyNow(const std::vector<Object*>& tops);

  void runStarts();
  void runFixedUpdates() { runAll(&Component::onFixedUpdate); }
  void runUpdates() { runAll(&Component::onUpdate); }
  void runLateUpdates() { runAll(&Component::onLateUpdate); }
  void tellPaused(bool paused);
  void tellFocused(bool focused);
  void tellQuit();

 private:
  static void markActive(Object& object, std::vector<Ref<Object>>& changed);
  void refreshComponents(const std::vector<Ref<Object>>& objects);
  void runAll(void (Component::*callback)());
  static void tellAll(const std::function<void(Component&)>& call);
  void retire(Component& component);
  void erase(Object& top);

  std::unordered_map<Object*, std::unique_ptr<Object>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Ref<Component>> awaitingStart_;
  std::vector<Ref<Component>> updating_;  // may hold some that have stopped running
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace mt
