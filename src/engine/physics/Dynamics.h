#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/Contacts.h"

namespace mt {

class Rigidbody;
struct Placement;

// Moves the 3D bodies. Bullet's world holds only them and the colliders within their reach, so that scenery
// elsewhere costs nothing. For the physics' own use.
class Dynamics {
 public:
  static Dynamics& get();
  static Dynamics* existing();
  Dynamics();
  ~Dynamics();

  void add(Rigidbody& body);
  void remove(const Rigidbody& body);
  void step();
  void interpolate();

 private:
  struct Bullet;
  struct Solid;
  struct Mover;
  struct Obstacle;

  bool prepare(Mover& mover);
  void takePose(Mover& mover);
  void takeShape(Mover& mover);
  void takeMotion(Mover& mover);
  void gatherObstacles(Mover& mover);
  bool follow(const Placement& placement);
  void publish(Mover& mover);
  int substepCount() const;
  void collectCollisions(Contacts& collisions) const;

  std::unique_ptr<Bullet> bullet_;
  std::vector<std::unique_ptr<Mover>> movers_;
  std::map<int, std::unique_ptr<Obstacle>> obstacles_;  // by collider id
  Contacts triggers_, collisions_;
  float steppedAt_ = 0;  // game seconds
};

}  // namespace mt
