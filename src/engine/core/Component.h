#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace mt {

class Object;
class Transform;
class TypeInfo;
template <class T>
class Type;

// Behaviour attached to an object. Header: include this. Source: include "engine/Engine.h".
class Component : public Tracked {
 public:
  static void describe(Type<Component>& type);
  Component();
  ~Component() override;

  Object& object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;  // the object's
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool created() const { return created_; }  // from the start of onCreate
  // Between onEnable and onDisable: enabled, on an active object.
  bool running() const { return running_; }
  // Removes this component alone, at the end of the frame.
  void destroy();

  // Runs it up to its first wait. It ends when the object is deactivated or this component destroyed, not
  // when the component is only disabled. Does nothing on an inactive object.
  Task start(Sequence sequence);
  void stopSequences();

  // Delayed calls, in game seconds. They go on while the object is inactive and end with the component.
  Task after(float delay, std::function<void()> call);
  Task every(float delay, float interval, std::function<void()> call);
  Task after(float delay, std::string_view method);  // a registered method, by name
  void cancelDelayedCalls();

  // Holds a subscription until this component is destroyed.
  void keep(Subscription subscription);

  // Runs one of this component's callbacks; what it throws is logged with the object's path.
  template <class Call>
  void guarded(Call&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      report(error);
    }
  }
  void report(const std::exception& error) const;

 protected:
  virtual void onCreate() {}  // when the object is first active, even if this is disabled
  virtual void onEnable() {}
  virtual void onStart() {}  // once, before the first update
  virtual void onFixedUpdate() {}
  virtual void onUpdate() {}
  virtual void onLateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}          // only after an onCreate
  virtual void onParentChanged() {}    // also while inactive
  virtual void onChildrenChanged() {}  // added, removed or reordered; also while inactive
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationQuit() {}

 private:
  friend class Object;
  friend class Scheduler;
  friend class Transform;
  friend class World;

  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::vector<Subscription> subscriptions_;
  std::vector<std::shared_ptr<Running>> tasks_;
  bool enabled_ = true;
  bool running_ = false;
  bool created_ = false;
  bool started_ = false;
  bool listed_ = false;
};

}  // namespace mt
