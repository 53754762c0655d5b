#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace mt {

// Picks a number by dragging, or by left and right. It moves the anchors of its fill and handle across their
// parent.
class Slider : public Selectable, public DragListener {
 public:
  static void describe(Type<Slider>& type);
  Slider() { feedback = Feedback::Tint; }

  float value() const;
  void setValue(float value);  // calls onValueChanged when that is a change
  void setValueQuietly(float value) { value_ = value; }

  void arrange(Axis axis) override;
  void onPointerDown(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onMove(Direction direction) override;

  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  Ref<UiRect> fill;
  Ref<UiRect> handle;
  Callback onValueChanged;  // with the new value

 private:
  void setFromContent(float value) { created() ? setValue(value) : setValueQuietly(value); }
  float keyStep() const;
  void slideTo(float value);

  float value_ = 0;
};

}  // namespace mt
