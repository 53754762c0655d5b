#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Listeners.h"

namespace mt {

class PartSectionTab;
class Selectable;

// A control between the tabs and the open picker, which hands the focus on the way that it was going.
class BuildADadNavigation : public Component, public SelectionListener {
 public:
  static void describe(Type<BuildADadNavigation>& type);

  void ChangeSection(PartSectionTab* tab);
  void onSelect() override;

 private:
  void onUpdate() override;
  Sequence selectAtEndOfFrame(Ref<Selectable> control);

  Ref<Selectable> sel;
};

}  // namespace mt
