#pragma once

#include <vector>

#include "tilegames/drosk/tiles/LevelTiles.h"

namespace mt {

class Material;

// Switches other tiles on, the first time that it is stepped on.
class ButtonTile : public LevelTiles, public ISwitchable {
 public:
  static void describe(Type<ButtonTile>& type);

  void SwitchOn() override;

  Asset<Material> onMaterial, offMaterial;
  std::vector<Ref<Object>> switchConnectedTiles;
  bool switchedOn = false;

 private:
  void collectParts() override { button = part("Button"); }
  void InspectorUpdate() override;

  Ref<Transform> button;
};

// A gate that sinks into the floor when it is switched on.
class Door : public LevelTiles, public ISwitchable {
 public:
  static void describe(Type<Door>& type);

  void SwitchOn() override;

  float doorUpY = 2;
  float doorDownY = 0;
  bool doorOpened = false;

 private:
  void collectParts() override { door = part("Door"); }
  void InspectorUpdate() override;
  Sequence SlideOpen();

  Ref<Transform> door;
};

}  // namespace mt
