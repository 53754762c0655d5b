#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Resources.h"

namespace mt {

class KnifeController;
struct Template;
class WhittleSFX;

// One length of the stick. Upward strokes wear its wood away, once its neighbour's is gone.
class WhittleZone : public Component, public TriggerListener {
 public:
  static void describe(Type<WhittleZone>& type);

  void resetPiece() { restore(hpStart); }
  void resetPieceBig();

  Ref<WhittleSFX> whittleSFX;
  Ref<Object> associatedWood;  // its model has a part "bark"
  Ref<Object> marker;          // shown while this is the place to cut
  std::vector<Asset<Template>> woodChips;
  int hp = 2;  // strokes left
  bool done = false;
  bool ready = false;
  Ref<WhittleZone> whittleZoneNeighbor;
  Ref<KnifeController> knifeController;

 private:
  void onCreate() override;
  void onUpdate() override;
  void onTriggerEnter(Collider& other) override;

  void restore(int strokes);
  void throwChip();
  void paintBark();

  int hpStart = 0;
  int hpFull_ = 0;  // of the present stick
  bool readyStart = false;
};

// A chip of wood, which leaps off the stick as it is made.
class WoodChip : public Component {
 private:
  void onCreate() override;
};

// Sweeps up the chips that fall into it.
class WoodChipCatcher : public Component, public TriggerListener {
 private:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace mt
