#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Resources.h"

namespace mt {

class Image;
class Material;
class StoryCharacter;
class StoryStage;
struct Template;

// Puts its character's portrait in a frame that the story can place, move and scale.
class PortraitCutOut : public Component {
 public:
  static void describe(Type<PortraitCutOut>& type);

  // Does nothing without a frame. `time` is in seconds.
  void AnimateCutOut(bool move, bool scale, float time, Vec3 toPosition, Vec3 toScale);

  Asset<Template> cutOutTemplate;  // may have the children "Back", "Portrait" and "Front"
  Vec2 PortraitOffset;
  float PortraitScale = 1;
  bool BackgroundTintEnable = false;
  Color BackgroundTint1, BackgroundTint2;
  bool ForegroundTintEnable = false;
  Color ForegroundTint1, ForegroundTint2;
  Ref<StoryStage> stage;  // the scene's when empty

 private:
  void onCreate() override;
  void onLateUpdate() override;

  void CutOutActiveListener(const std::string& c, bool active, Vec3 position, Vec3 scale);
  void CutOutMoveListener(const std::string& c, bool move, bool scale, float time, Vec3 toPosition,
                          Vec3 toScale);
  void TurnOnCutout();
  void TurnOffCutout();
  void TransformCutOut(Vec3 position, Vec3 scale);
  void tint(std::string_view panel, Color first, Color second);

  Ref<StoryCharacter> character;
  Ref<Object> cutOut;
  Ref<Transform> portraitHome_;  // the portrait's own parent, while the frame has it
};

// Chooses a frame's backing by the character in it.
class PortraitCutoutAssetManager : public Component {
 public:
  static void describe(Type<PortraitCutoutAssetManager>& type);

  void SetCharacter(const std::string& charName);

  Ref<Image> cutoutBG;
  Asset<Material> defaultBG;
  OrderedMap<Asset<Material>> nameMaterials;
};

}  // namespace mt
