/*
 * Ties the engine's 2D bodies and colliders to one Box2D world, with a record for each, and offers
 * stepping and ray casts on it.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"

class b2Body;
class b2World;

namespace mt {

class Collider2D;
class Rigidbody2D;

// The 2D bodies and colliders, on Box2D. For the physics' own use.
class World2D {
 public:
  static World2D& get();
  static World2D* existing();
  World2D();
  // Defined elsewhere because b2World, Mover and Fixture are incomplete here and unique_ptr needs
  // whole types to delete them.
  ~World2D();

  void add(Rigidbody2D& body);
  void remove(const Rigidbody2D& body);
  void noteChange(Collider2D& collider);
  void step();
  std::optional<RayHit> raycast(const Ray& ray, const CastFilter& filter);

 private:
  struct Mover;
  struct Fixture;

  void catchUp();
  void fit(Fixture& fixture);
  b2Body* holderOf(const Collider2D& collider) const;
  Contacts triggerOverlaps() const;
  Contacts collisions() const;

  std::unique_ptr<b2World> world_;
  // Box2D owns its bodies, so this pointer is valid only while world_ lives.
  b2Body* scenery_;
  std::vector<std::unique_ptr<Mover>> movers_;
  std::map<int, std::unique_ptr<Fixture>> fixtures_;  // by collider id
  Contacts triggers_, collisions_;
};

}  // namespace mt
