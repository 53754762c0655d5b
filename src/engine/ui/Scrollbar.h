#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace mt {

// A handle in a track, along the longer side of its rectangle. It hides while the handle would fill the
// track.
class Scrollbar : public Selectable, public DragListener {
 public:
  static void describe(Type<Scrollbar>& type);
  Scrollbar();

  float value() const { return value_; }  // from 0 at the left or bottom to 1
  void setValue(float value);             // calls onValueChanged when that is a change
  void setValueQuietly(float value) { value_ = clamp01(value); }

  void arrange(Axis axis) override;
  float opacity() const override { return size < 1; }
  bool admits(const Ray&) const override { return size < 1; }
  void onPointerDown(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;

  float size = 0.2f;  // of the handle, as a part of the track
  Ref<UiRect> handle;
  Callback onValueChanged;  // with the new value

 private:
  Axis along() const { return rect().width() > rect().height() ? Horizontal : Vertical; }
  float handleLength() const;
  float fractionAt(const Pointer& pointer) const;

  float value_ = 1;
  float grip_ = 0;  // from the handle's start to the pointer, as a part of the track
};

}  // namespace mt
