#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Resources.h"

namespace mt {

struct AudioClip;
class AudioSource;
class ItemPickup;
class screenShake;

// The floor of the radio: gum sticks to it, and a coconut makes it shudder.
class AddedObject : public Component, public TriggerListener {
 public:
  static void describe(Type<AddedObject>& type);

  void onTriggerEnter(Collider& other) override;

  Ref<screenShake> screenShaker;
};

// Squelches when it is poked. Once stuck, it lets nothing else stay fixed against it.
class Gum : public Component, public TriggerListener, public ColliderPointerListener {
 public:
  static void describe(Type<Gum>& type);

  void onTriggerEnter(Collider& other) override;
  void onMouseOver() override;

  Ref<ItemPickup> itemPickup;
  Ref<AudioSource> gumSoundSource;
  std::vector<Asset<AudioClip>> gumSounds;
};

}  // namespace mt
