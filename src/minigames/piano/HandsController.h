#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

class customCharSkinController;

// Moves the pianist's two hands. A key sounds when one of them touches it, whatever brought it there.
class HandsController : public Component {
 public:
  static constexpr int mouseId = -1;

  struct Hand {
    static void describe(Type<Hand>& type);

    Ref<Transform> hand;   // its first child is the skin
    Ref<Transform> elbow;  // a raised hand points away from it
    float min = 0;         // the x of its first white key
    float whiteKeysZ = 0, blackKeysZ = 0;
    float upY = 0, downY = 0;
    bool down = false;
    bool black = false;
    int fingerId = mouseId;
  };

  static void describe(Type<HandsController>& type);

  // `inputId` is a finger's, or mouseId.
  void MoveHandToKey(bool left, const Object& key, bool blackKey, int inputId);
  void up(bool lefty) { side(lefty).down = false; }

  Hand _rightHand, _leftHand;
  Ref<customCharSkinController> skinToneController;
  bool JoyInputActive = false;

 private:
  struct PadControls;

  void onStart() override;
  void onUpdate() override;
  Hand& side(bool left) { return left ? _leftHand : _rightHand; }
  void setUp(Hand& hand, float blackReach, float drop);
  void steer(Hand& hand, const PadControls& controls);
  void playRow(Hand& hand, std::span<const char* const> row, bool startsBlack);
  void press(Hand& hand);
  void hover(Hand& hand, Vec3 over);
  void faceAwayFromElbow(Hand& hand);
  void liftIfReleased(Hand& hand);

  float handDownDelta = 0, handUpDelta = 0;  // this frame's easing fractions
  float beatHands = 0, beatHands2 = 0;       // this frame's bob, quick and slow
};

}  // namespace mt
