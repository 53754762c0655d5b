#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScenePause.h"

namespace mt {

class LayoutGroup;
class Text;
class TextResizer;
class UiRect;

// A dialog box whose height eases to what its contents need.
class DialogScaler : public Component, public scenePause::Exempt {
 public:
  static void describe(Type<DialogScaler>& type);

  void setHeight(float height);
  // Heeded only until the first resize after enabling.
  void setInitialHeight(float height);

  float resizeSpeed = 0.8f;  // the share of the gap that is closed each frame
  float padding;

 protected:
  explicit DialogScaler(float padding) : padding(padding) {}
  void onCreate() override;
  void onEnable() override { justEnabled = true; }
  // Large text gets a little more air than it needs.
  float sizeMultiplier(float strength) const;
  void easeTo(float target);

  Ref<UiRect> rectTransform;
  Ref<TextResizer> textScaler;
  bool justEnabled = true;
};

class SayDialogScaler : public DialogScaler {
 public:
  static void describe(Type<SayDialogScaler>& type);
  SayDialogScaler() : DialogScaler(180) {}

  void sendHeight(Object* target);
  float targetHeight() const;

  Ref<Text> dialogText;
  Ref<UiRect> dialogBackground;
  bool minStartingHeight = false;

 private:
  void onCreate() override;
  void onLateUpdate() override;

  float startingHeight = 0;
  float backgroundLowerY = 0;
};

class MenuDialogScaler : public DialogScaler {
 public:
  static void describe(Type<MenuDialogScaler>& type);
  MenuDialogScaler() : DialogScaler(140) {}

  float targetHeight() const;

  Ref<LayoutGroup> layoutGroup;
  float multScaler = 1;

 private:
  void onUpdate() override;
};

// Keeps the say box's bottom edge in place as the box grows.
class SayDialogPositioner : public Component, public scenePause::Exempt {
 private:
  void onCreate() override;
  void onLateUpdate() override;

  Ref<UiRect> rectTransform;
  Vec2 startingPos;
  float lowestY = 0;
  float lastHeight = 0;
};

}  // namespace mt
