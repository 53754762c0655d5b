#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace mt {

// A box along the world's axes.
struct Bounds {
  Vec3 center() const { return (min + max) / 2.0f; }
  Vec3 extents() const { return (max - min) / 2.0f; }

  Vec3 min, max;
};

// What 3D and 2D colliders share. It follows its transform, and belongs to the nearest body above it.
class Collider : public Component {
 public:
  static void describe(Type<Collider>& type);

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger) { change(trigger_, trigger); }
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center) { change(center_, center); }

  virtual Bounds bounds() const = 0;
  // Its Rigidbody, Rigidbody2D or CharacterMover; null for scenery.
  virtual Component* body() const = 0;

  // From now on these two pass through each other unnoticed.
  void ignore(Collider& other);
  bool meets(const Collider& other) const;

  // Gives colliders an order that is the same in every run.
  int id() const { return id_; }
  // Has the physics look at it again before the next step or cast.
  virtual void noteChange() = 0;

  float friction = 0.6f;  // a pair has the geometric mean
  float bounce = 0;       // a 3D pair has the product, a 2D pair the larger
  LayerMask ignoredLayers;

 protected:
  template <class T>
  void change(T& field, const T& value) {
    field = value;
    if (running()) noteChange();
  }
  void onEnable() override;
  void onDisable() override;

 private:
  bool ignores(const Collider& other) const;

  int id_ = 0;
  bool trigger_ = false;
  Vec3 center_;
  std::vector<int> ignoredIds_;
  Subscription moved_;
};

}  // namespace mt
