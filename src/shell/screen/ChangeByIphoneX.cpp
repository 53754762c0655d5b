/*
 * Gives each kind of adjustment a common trigger. The base's onCreate asks isIPhoneX once and, on
 * a yes, calls the adjust of the derived class; EnableByIphoneX overrides no adjust and asks on
 * every fixed update instead. As the check answers no for any camera, the adjustments stay
 * unapplied and that subject is kept inactive.
 */
#include "shell/screen/ChangeByIphoneX.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace mt {
namespace {

constexpr float aspectWorthLogging = 0.1f;

RunState<float> lastAspectRatio{0.f};

}  // namespace

REGISTER_COMPONENT(EnableByIphoneX);
REGISTER_COMPONENT(FoVByIphoneX);
REGISTER_COMPONENT(PositionByIphoneX);
REGISTER_COMPONENT(RectTransformByIphoneX);
REGISTER_COMPONENT(ScaleByIphoneX);

bool ChangeByIphoneX::CheckIPhoneX(const Camera* camera) {
  // Compared with the last logged ratio, not the last seen one: after 1.78 a camera at 1.85 is
  // passed over, but one at 1.90 is logged. Small changes therefore add up until they count.
  if (camera && std::abs(camera->aspect() - *lastAspectRatio) > aspectWorthLogging) {
    *lastAspectRatio = camera->aspect();
    log::info("New aspect ratio is {} (Is not an iPhoneX)", *lastAspectRatio);
  }
  return false;
}

bool ChangeByIphoneX::isIPhoneX() { return CheckIPhoneX(Camera::main().get()); }

void ChangeByIphoneX::onCreate() {
  // Several of the adjustments add to or multiply the current value, so a second run would apply
  // them twice.
  if (isIPhoneX()) adjust();
}

void EnableByIphoneX::describe(Type<EnableByIphoneX>& type) {
  type.field("subject", &EnableByIphoneX::subject, required);
}

// Being repeated, this overrules whatever else switches the subject on.
void EnableByIphoneX::onFixedUpdate() { subject->setActive(isIPhoneX()); }

void FoVByIphoneX::describe(Type<FoVByIphoneX>& type) { type.field("offset", &FoVByIphoneX::offset); }

void FoVByIphoneX::adjust() {
  log::error("iPhone X Found! Changing pos");
  object().get<Camera>()->fieldOfView += float(offset);
}

void PositionByIphoneX::describe(Type<PositionByIphoneX>& type) {
  type.field("offset", &PositionByIphoneX::offset);
}

void PositionByIphoneX::adjust() {
  log::info("iPhone X Found! Changing pos");
  // An object with a UiRect moves in its plane only: an offset of (5, 10, 3) becomes (5, 10, 0).
  const Vec3 step = UiRect::of(object()) ? Vec3(Vec2(offset), 0) : offset;
  transform().setLocalPosition(transform().localPosition() + step);
}

void RectTransformByIphoneX::describe(Type<RectTransformByIphoneX>& type) {
  type.field("resized", &RectTransformByIphoneX::resized);
}

void RectTransformByIphoneX::adjust() {
  if (UiRect* rect = UiRect::of(object()); rect && resized) rect->setSizeDelta(*resized);
}

void ScaleByIphoneX::describe(Type<ScaleByIphoneX>& type) {
  type.field("scaleOffset", &ScaleByIphoneX::scaleOffset);
}

void ScaleByIphoneX::adjust() { transform().setLocalScale(transform().localScale() * scaleOffset); }

}  // namespace mt
