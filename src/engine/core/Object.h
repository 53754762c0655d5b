#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace mt {

enum class Search { ActiveOnly, IncludeInactive };

// A named thing in the scene that carries components. The scene owns it; keep a Ref.
class Object final : public Tracked {
 public:
  // An empty object, for what code makes while it runs. Anything with parts is a template.
  static Object& create(std::string name, Transform* parent = nullptr, bool active = true);
  ~Object() override;

  std::string path() const;  // "Canvas/Menu/Play"
  Transform& transform() const { return *transform_; }
  Object* parent() const;
  std::vector<Object*> children() const;
  Ref<Object> child(std::string_view path) const;       // "A/B", active or not
  Ref<Object> descendant(std::string_view path) const;  // the same at any depth, nearest first

  bool activeSelf() const { return activeSelf_; }
  bool active() const { return active_; }  // itself and all its parents
  void setActive(bool active);

  // Takes effect at the end of the frame, children included.
  void destroy();
  void destroyAfter(float seconds);
  bool doomed() const { return doomed_; }
  // Survives scene changes from now on; it leaves its parent, if it has one.
  void keepAcrossScenes();
  bool keptAcrossScenes() const;

  // The adding calls onCreate and onEnable when the object is active.
  template <class T>
  T& add() {
    return static_cast<T&>(add(typeOf<T>()));
  }
  Component& add(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* component(const TypeInfo& type) const;

  // T is a component class or an interface that components implement. Null when there is none.
  template <class T>
  T* tryGet() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> get() const {
    return tryGet<T>();
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> found;
    collect(found);
    return found;
  }
  // These three begin with the object itself.
  template <class T>
  Ref<T> getInParents() const {
    for (const Object* object = this; object; object = object->parent()) {
      if (T* found = object->tryGet<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> getInChildren(Search search = Search::ActiveOnly) const {
    for (Object* object : subtree(search)) {
      if (T* found = object->tryGet<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    for (Object* object : subtree(search)) object->collect(found);
    return found;
  }
  std::vector<Object*> subtree(Search search) const;  // depth first

  // Calls every registered method of that name on active objects: this one, this one and its parents, or
  // this one and all below it. True when anything received it.
  template <class... Args>
  bool send(std::string_view method, const Args&... args) {
    return deliver(Reach::Self, method, Value::List{toValue(args)...});
  }
  template <class... Args>
  bool sendUpwards(std::string_view method, const Args&... args) {
    return deliver(Reach::Parents, method, Value::List{toValue(args)...});
  }
  template <class... Args>
  bool broadcast(std::string_view method, const Args&... args) {
    return deliver(Reach::Children, method, Value::List{toValue(args)...});
  }

  std::string name;
  std::string tag;
  int layer = 0;  // 0 to 31, for cameras and physics

 private:
  friend class Transform;
  friend class World;
  enum class Reach { Self, Parents, Children };

  Object();
  template <class T>
  void collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  bool deliver(Reach reach, std::string_view method, const Value::List& args);
  void refreshActive();

  std::vector<std::unique_ptr<Component>> components_;  // the transform first
  Transform* transform_ = nullptr;
  bool activeSelf_ = false;
  bool active_ = false;
  bool kept_ = false;
  bool doomed_ = false;
  bool ending_ = false;  // its destruction is under way
};

std::vector<Object*> rootObjects();
std::vector<Object*> allObjects(Search search = Search::ActiveOnly);
// By name, or by the end of a path ("Menu/Play"); a leading "/" starts at the roots.
Ref<Object> findObject(std::string_view path, Search search = Search::ActiveOnly);
std::vector<Object*> findTagged(std::string_view tag, Search search = Search::ActiveOnly);
bool pathEndsWith(const Object& object, std::string_view path);

// These walk the whole scene: keep the result.
template <class T>
std::vector<T*> findAll(Search search = Search::ActiveOnly) {
  std::vector<T*> found;
  for (Object* object : allObjects(search)) {
    for (T* component : object->getAll<T>()) found.push_back(component);
  }
  return found;
}

template <class T>
Ref<T> findFirst(Search search = Search::ActiveOnly) {
  for (Object* object : allObjects(search)) {
    if (T* found = object->tryGet<T>()) return found;
  }
  return nullptr;
}

}  // namespace mt
