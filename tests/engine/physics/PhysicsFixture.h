/*
 * Gives physics tests a running application and a component that records contacts. Constructing
 * the fixture writes one model and starts an Application on a temporary folder. A test then loads
 * a scene, calls step() to advance it and reads what a Witness collected.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "playtest/TemporaryFolder.h"
#include "support/LoggedErrors.h"

namespace mt {

// Notes down what its colliders meet.
class Witness : public Component, public TriggerListener, public CollisionListener {
 public:
  // Empties the list while handing it over, so the next call starts from nothing; stays and normal
  // keep their values.
  std::vector<std::string> take() { return std::exchange(seen, {}); }

  std::vector<std::string> seen;
  int stays = 0;
  Vec3 normal;

 private:
  void onTriggerEnter(Collider& other) override { seen.push_back("enter " + other.name()); }
  void onTriggerStay(Collider&) override { ++stays; }
  void onTriggerExit(Collider& other) override { seen.push_back("exit " + other.name()); }
  void onCollisionEnter(const Collision& hit) override {
    seen.push_back("hit " + hit.other.name());
    normal = hit.normal;
  }
  void onCollisionExit(const Collision& hit) override { seen.push_back("part " + hit.other.name()); }
};

// An application with one model, "block": a cube of side 1. An error in the log fails the test.
class PhysicsFixture : public testing::Test {
 protected:
  PhysicsFixture() {
    folder.write("models/block.yaml", "- {box: [1, 1, 1]}");
    restart();
  }

  void restart() {
    application.reset();
    application.emplace(AppOptions{.dataDir = folder / "data", .contentDir = folder.path(), .quiet = true});
  }
  // Each frame lasts exactly time::fixedDelta; a count of zero or less runs none.
  void step(int count = 1) {
    while (count-- > 0) application->frame(time::fixedDelta);
  }
  template <class T = Transform>
  static T& the(std::string_view name) {
    // Dereferenced unchecked, so the object must exist, active or not, and hold a T.
    return *findObject(name, Search::IncludeInactive)->get<T>();
  }

  // Declared before the application, so it is destroyed after it.
  TemporaryFolder folder;
  LoggedErrors errors;
  std::optional<Application> application;
};

}  // namespace mt
