#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "tilegames/gargoyle/GargRules.h"

namespace mt {

class GargManager;

// The cursor that keys and controllers hop between the loose pieces. Its first child is its icon.
class GargMover : public Component {
 public:
  static void describe(Type<GargMover>& type);

  // The first two pass on to another piece once theirs is fitted.
  void Piece1Set();
  void Piece2Set();
  void Piece3Set();

  Ref<Object> Piece1, Piece2, Piece3;  // in fitting order
  Ref<GargManager> Manager;
  Ref<Object> GotPiece;  // under the cursor

 private:
  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

  void hop(int across, int up);
  void goTo(const Ref<Object>& piece, Vec3 place);

  Ref<Object> SelectedPiece;  // the last that it moved to
  Ref<Object> selfIcon;
  bool KeyInput = false;  // the next move glides
  RepeatingAxis horizontal{"Horizontal"}, vertical{"Vertical"};
  Tween gliding;
};

}  // namespace mt
