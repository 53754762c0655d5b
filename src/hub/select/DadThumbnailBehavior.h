#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace mt {

class Button;
class Material;
class ThumbRotateBehavior;
class UiRect;
struct AudioClip;

// A dad's framed picture. It flies into his profile when that opens, and shrinks away for another's.
class DadThumbnailBehavior : public Component {
 public:
  using ExpanderCall = Event<bool>;
  static inline ExpanderCall OnExpand;

  static void describe(Type<DadThumbnailBehavior>& type);

  void setExpand(bool flag);
  void shrinkIfNotDad(const std::string& selectedDad) { showUnless(selectedDad, false); }
  void growIfNotDad(const std::string& selectedDad) { showUnless(selectedDad, true); }

  std::string dadName;
  Ref<UiRect> expandedFrameTarget, expandedPortraitTarget;
  Ref<UiRect> thumbFrameTarget, thumbPortraitTarget;
  Ref<UiRect> portrait;
  Ref<Button> btn;
  Ref<ThumbRotateBehavior> thmbRotate;
  Asset<AudioClip> clickSound;

 private:
  void onStart() override;
  void onUpdate() override;
  void showUnless(const std::string& selectedDad, bool shown);

  Ref<UiRect> rect;
  Asset<Material> bgRuz;  // its own copy
  bool expanded = false;
  Vec3 targetScale{1};
  float speed = 10;  // times the remaining way, each second
};

}  // namespace mt
