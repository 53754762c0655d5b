#pragma once

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Resources.h"

namespace mt {

class Animator;
class Image;
class Material;
class Text;

// Dresses the name plate in the speaker's pattern, and puts it away for the narrator.
class NameTextMonitor : public Component {
 public:
  static void describe(Type<NameTextMonitor>& type);

  Ref<Text> nameText;
  Ref<Transform> nameTextWrapper;
  Ref<Image> dialogBG;
  Asset<Material> defaultDialogBG, narratorDialogBG;
  Ref<Image> nameBG;
  Asset<Material> defaultNameBG;
  OrderedMap<Asset<Material>> nameMaterials;  // by the name shown

 private:
  void onCreate() override;
  void onLateUpdate() override;

  Ref<Animator> animator;
};

}  // namespace mt
