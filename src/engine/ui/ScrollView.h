#pragma once

#include "engine/ui/Listeners.h"
#include "engine/ui/UiElement.h"

namespace mt {

class Scrollbar;

// Moves its content inside the content's parent, which should have a Mask: by dragging, by the wheel, by its
// scrollbar, and to keep a selection made with keys in view.
class ScrollView : public UiElement, public DragListener, public WheelListener {
 public:
  static void describe(Type<ScrollView>& type);

  // From 0 at the left or bottom end of the content to 1 at the other.
  float position() const;
  void setPosition(float position);
  float hiddenLength() const;  // how much of the content does not fit
  // Glides until that rectangle of the content is in view.
  void reveal(const UiRect& part);

  bool catches(const Ray& ray) const override { return isCrossedBy(ray); }
  bool acceptsDrag() const override { return hiddenLength() > 0; }
  void onDragBegin(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onDragEnd(const Pointer& pointer) override;
  void onWheel(Vec2 notches) override;

  Ref<UiRect> content;
  Ref<Scrollbar> scrollbar;
  bool horizontal = false;
  bool elastic = true;  // can be pulled past its ends, and springs back
  bool followsSelection = true;

 protected:
  void onCreate() override;
  void onLateUpdate() override;
  void onDisable() override;

 private:
  Axis along() const { return horizontal ? Horizontal : Vertical; }
  const UiRect& viewport() const { return *content->parent(); }
  // Scroll distances count from the start of the content, which is its top or left, towards its end.
  float forwards(Vec2 shift) const { return horizontal ? -shift.x : shift.y; }
  float scrolled() const;
  void scrollTo(float distance);
  float withinEnds(float distance) const;
  float pointerDistance(Vec2 screenPoint) const;
  void followSelection();
  void coast();

  std::optional<float> grip_;  // while dragging: the scroll distance less the pointer's
  std::optional<float> goal_;
  float velocity_ = 0;  // units a second
  Ref<Object> followed_;
};

}  // namespace mt
