#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace mt {

class StoryCharacter;
struct Template;

// Slides the player's own dad in while he speaks, and out for anyone else or a choice.
class RirirodPortrait : public Component {
 public:
  static void describe(Type<RirirodPortrait>& type);

  // Neither does anything until the player has built his dad.
  void ShowRirirod();
  void HideRirirod();
  void InitPortrait();  // from the present run, in place of any earlier one

  Asset<Template> DadPartsRef;  // holds a RirirodCharacter
  Ref<Object> StageCanvas;
  Ref<Object> DadBG;
  Vec3 hidePostition, showPosition;
  Vec3 BGshowPosition;  // Euler angles

 private:
  void onCreate() override;

  void SayDialogCapture(const StoryCharacter* character, const std::string& text);

  Ref<Object> DadParts;
};

// Shows the player's own dad in the first image at or below it, once there is one.
class RirirodCharacter : public Component {
 public:
  void PopulateRawImage();

 private:
  void onCreate() override { PopulateRawImage(); }
};

}  // namespace mt
