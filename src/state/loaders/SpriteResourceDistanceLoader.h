#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class SpriteRenderer;

// Keeps a background in memory only while the camera is at it.
class SpriteResourceDistanceLoader : public Component {
 public:
  static void describe(Type<SpriteResourceDistanceLoader>& type);

  const std::string& SpriteName() const { return spriteName; }

  std::string spriteName;              // within Image/BGs; taken from the renderer's sprite when it has one
  Ref<SpriteRenderer> spriteRenderer;  // its own when empty

 private:
  void onEnable() override;
  void onLateUpdate() override;
  void CheckRenderer();
};

}  // namespace mt
