#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class Material;

// Tints a material with the skin tone of the player's dad when the scene starts.
class customCharSkinController : public Component {
 public:
  static void describe(Type<customCharSkinController>& type);

  Asset<Material> skinTone0;       // the one that is tinted
  Asset<Material> playerSkinTone;  // for the minigames to put on his hands
  Color MultiplyColor = colors::white;

 private:
  void onStart() override;
};

}  // namespace mt
