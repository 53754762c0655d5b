#pragma once

#include <string>

#include "engine/core/Component.h"
#include "story/ending/Endings.h"

namespace mt {

class AudioSource;
class Image;
class ModalMenu;
class Text;
struct AudioClip;

// Shows and unlocks the romanced dad's picture, and the bonus one after the seventh. The animation on its
// object calls the steps.
class PinupScreenController : public Component {
 public:
  static void describe(Type<PinupScreenController>& type);

  void UnlockDad(const std::string& dad);  // only a name that has a picture
  void Init(const std::string& dadIn);
  void setBackground();
  void AllowContinue() { canContinue = true; }
  void PlayHit();
  void FadeMusicOut();
  void ExitScene() { leaveEndingFor(sceneAfterEnding()); }
  void UnlockBarbequeDad();
  void ShowBarbequeDad();

  Ref<ModalMenu> AllDadsUnlockedPopup;
  Asset<AudioClip> hitSFX;
  Ref<AudioSource> audio;
  Ref<Image> background, pinup;
  Ref<Text> caption;

 private:
  void onStart() override;
  void onUpdate() override;

  std::string currentDad;
  DadPinup shown_;
  bool canContinue = false;
};

}  // namespace mt
