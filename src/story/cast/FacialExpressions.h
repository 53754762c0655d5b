#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class Image;
class Sprite;
class StoryCharacter;
struct PortraitChangeRecord;
struct Template;

// Lays a face over its character's portrait, which blinks, and moves its mouth while he speaks.
class FacialExpressions : public Component {
 public:
  static void describe(Type<FacialExpressions>& type);

  // For a stage that is put back from a save: the face is there at once, and nobody hears of the change.
  void restore(const std::string& expression);

  Asset<Template> faceTemplate;  // an image, with the children "Blink" and "Mouth"
  Asset<Sprite> fullBlinkSprite, halfBlinkSprite;
  Asset<Sprite> mouth1, mouth2;
  std::vector<std::string> RestrictedBlinks;  // expressions that do not blink
  std::vector<std::string> RestrictedMouths;  // those that do not talk; with none at all, he never does

 private:
  static constexpr const char* defaultExpression = "neutral";

  void onCreate() override;

  void PortraitChangedListener(const PortraitChangeRecord& options);
  void FacialExpressionChangedListener(const std::string& characterName, const std::string& expression);
  void SayDialogListener(const StoryCharacter* speaker, const std::string& text);

  void CreateExpressionObject();
  Asset<Sprite> findFace(const std::string& expression) const;
  Sequence UpdateExpression(Asset<Sprite> face);
  void BootstrapBlink() { blinkSequence = start(BlinkAnimation()); }
  Sequence BlinkAnimation();
  Sequence MouthAnimation(int cycles);
  void closeMouth();

  Ref<StoryCharacter> character;
  std::string currentExpression;
  Ref<Image> expressionImage, blinkImage, mouthImage;
  Task swap_, blinkSequence, mouthSequence;
};

}  // namespace mt
