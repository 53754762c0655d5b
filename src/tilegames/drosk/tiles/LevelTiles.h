#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

namespace mt {

// The walkable part of a tile's visual. Its object's tag tells a character how to behave on it.
class GroundCollider : public Component {
 public:
  bool occupied = false;  // a character stands here, or is on the way
  Ref<Transform> levelTile;
};

// A tile that a step or a button sets off.
class ISwitchable {
 public:
  virtual void SwitchOn() = 0;

 protected:
  ~ISwitchable() = default;
};

// A tile that breaks when a character runs into it.
class ISmashable {
 public:
  virtual void Smash(float delay) = 0;

 protected:
  ~ISmashable() = default;
};

// A tile that carries a character on, along the pattern's x and z.
class IDriveableTile {
 public:
  virtual int GetHorizontal() const = 0;
  virtual int GetVertical() const = 0;
  virtual float GetMoveSpeed() const = 0;  // seconds a step

 protected:
  ~IDriveableTile() = default;
};

// One cell of a pattern. The behaviour stays here; what is seen and touched is a visual borrowed from the
// pool.
class LevelTiles : public Component {
 public:
  static void describe(Type<LevelTiles>& type);

  // Takes a visual and sets it up. A second call only renews the link from its ground.
  void Initialize();
  void releaseVisual();

  Asset<Template> levelTilePrefab;
  Ref<Transform> myPrefab;  // the visual

 protected:
  void onStart() override { Initialize(); }
  virtual void collectParts() {}
  // Brings the visual, which another tile may have left in any state, into line with this one.
  virtual void InspectorUpdate() {}

  Ref<Transform> part(std::string_view path) const;  // of the visual; null when it has none such
};

}  // namespace mt
