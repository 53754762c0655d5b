#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace mt {

class StoryCharacter;
struct Ririrod;
struct Template;

// Slides the player's own dad in while he speaks, and out for anyone else or a choice.
class RirirodPortrait : public Component {
 public:
  static void describe(Type<RirirodPortrait>& type);

  // Neither does anything when his picture is damaged.
  void ShowRirirod();
  void HideRirirod();
  // Makes him anew from the present run's picture, and dresses any rig in him as that dad.
  void BuildFromDTO(const Ririrod& ririrod);

  Asset<Template> DadPartsRef;  // holds a RirirodCharacter
  Ref<Object> StageCanvas;
  Ref<Object> DadBG;
  Vec3 hidePostition, showPosition;
  Vec3 BGshowPosition;  // Euler angles

 private:
  void onCreate() override;

  void InitPortrait();
  void SayDialogCapture(const StoryCharacter* character, const std::string& text);
  void MenuDialogCapture() { HideRirirod(); }

  Ref<Object> DadParts;
};

// Shows the player's own dad in the first image at or below it.
class RirirodCharacter : public Component {
 public:
  void PopulateRawImage();
  // For one that has a rig of parts below it.
  void BuildFromDTO(const Ririrod& ririrod);

 private:
  void onCreate() override { PopulateRawImage(); }
};

}  // namespace mt
