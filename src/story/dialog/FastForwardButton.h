#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace mt {

class Animator;
class AudioSource;
class Image;
class Material;
struct AudioClip;

// Hurries the lines along while it, or the right bumper, is held. It sits below the say dialog's input.
class FastForwardButton : public Component {
 public:
  static void describe(Type<FastForwardButton>& type);

  void FastForward(bool flag);
  void MouseEnter();
  void MouseExit();
  void MouseUp() { MouseEnter(); }
  void Disable();

  Asset<Material> defaultMaterial, hoverMaterial, downMaterial, shadowMaterial;
  Vec2 defaultPosition, downPosition;  // of the face
  Ref<Image> inner, border;
  Ref<AudioSource> hum, sfx;
  Asset<AudioClip> startSound, stopSound, disabledSound;
  Ref<Animator> effectAnim;
  bool fastForwarding = false;
  bool interactable = true;

 private:
  void onCreate() override;
  void onUpdate() override;
  void onDisable() override { cleanUp(); }
  void cleanUp();
  void setUsable(bool usable);

  Ref<Object> saveMenuObj;
  float playTime = 0;  // seconds until the refusal may sound again
  bool bumperHeld_ = false;
};

}  // namespace mt
