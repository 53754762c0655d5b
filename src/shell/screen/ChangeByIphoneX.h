#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mt {

class Camera;

// The base of adjustments for one model of notched screen. No screen counts as one at present, since the
// safe area (SafeArea.h) serves them all.
class ChangeByIphoneX : public Component {
 public:
  static bool CheckIPhoneX(const Camera* camera);
  static bool isIPhoneX();  // by the main camera

 protected:
  virtual void adjust() {}

 private:
  void onCreate() override;
};

// Shows an object on notched screens only.
class EnableByIphoneX : public ChangeByIphoneX {
 public:
  static void describe(Type<EnableByIphoneX>& type);
  Ref<Object> subject;

 private:
  void onFixedUpdate() override;
};

// Widens its camera's view.
class FoVByIphoneX : public ChangeByIphoneX {
 public:
  static void describe(Type<FoVByIphoneX>& type);
  int offset = 0;  // degrees

 private:
  void adjust() override;
};

// Moves its object.
class PositionByIphoneX : public ChangeByIphoneX {
 public:
  static void describe(Type<PositionByIphoneX>& type);
  Vec3 offset{0};

 private:
  void adjust() override;
};

// Resizes its UiRect.
class RectTransformByIphoneX : public ChangeByIphoneX {
 public:
  static void describe(Type<RectTransformByIphoneX>& type);
  std::optional<Vec2> resized;

 private:
  void adjust() override;
};

// Scales its object.
class ScaleByIphoneX : public ChangeByIphoneX {
 public:
  static void describe(Type<ScaleByIphoneX>& type);
  Vec3 scaleOffset{1};

 private:
  void adjust() override;
};

}  // namespace mt
