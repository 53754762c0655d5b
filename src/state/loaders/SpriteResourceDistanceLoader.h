#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class SpriteRenderer;

// Keeps a background in memory only while the camera is at it.
class SpriteResourceDistanceLoader : public Component {
 public:
  static void describe(Type<SpriteResourceDistanceLoader>& type);

  std::string spriteName;  // within Image/BGs; taken from the renderer's sprite when empty

 private:
  void onCreate() override;
  void onLateUpdate() override;

  Ref<SpriteRenderer> renderer_;
};

}  // namespace mt
