#pragma once

#include "engine/core/Component.h"

namespace mt {

class Selectable;

// Links the buttons below it into a ring, each time that it appears.
class OptionLooper : public Component {
 public:
  static void describe(Type<OptionLooper>& type);

  bool twoColumnGridLayout = false;  // then only left and right go round

 private:
  void onEnable() override { start(link()); }
  Sequence link();
};

// Fixes a control's neighbours: those that are given, or else the ones that were nearest at the first call.
class EZnav : public Component {
 public:
  static void describe(Type<EZnav>& type);

  // A direction whose flag is set stays as it is.
  void WorkIt(bool up, bool down, bool left, bool right);

  Ref<Selectable> upSelectable, downSelectable, leftSelectable, rightSelectable;
};

}  // namespace mt
