#pragma once

#include "engine/core/Math.h"

// What a component inherits to hear from the UI. A pointer's call goes to the nearest object, from the
// graphic that was hit upwards, that has a running listener of that kind; hovering goes to all of them.
namespace mt {

// The mouse or a finger. Points are screen pixels.
struct Pointer {
  static constexpr int mouseId = -1;

  int id = mouseId;
  Vec2 position;
  Vec2 delta;  // since the last frame
  Vec2 pressPosition;
};

enum class Direction { Up, Down, Left, Right };

class HoverListener {
 public:
  virtual void onPointerEnter(const Pointer&) {}
  virtual void onPointerExit(const Pointer&) {}

 protected:
  ~HoverListener() = default;
};

class PressListener {
 public:
  virtual void onPointerDown(const Pointer&) {}
  virtual void onPointerUp(const Pointer&) {}     // wherever it lifts, or when a drag takes it away
  virtual void onPointerClick(const Pointer&) {}  // lifted where it landed, without a drag

 protected:
  ~PressListener() = default;
};

class DragListener {
 public:
  virtual bool acceptsDrag() const { return true; }
  virtual void onDragBegin(const Pointer&) {}
  virtual void onDrag(const Pointer&) {}
  virtual void onDragEnd(const Pointer&) {}

 protected:
  ~DragListener() = default;
};

class WheelListener {
 public:
  virtual void onWheel(Vec2 notches) = 0;

 protected:
  ~WheelListener() = default;
};

// These go to the selected object alone.
class SelectionListener {
 public:
  virtual void onSelect() {}
  virtual void onDeselect() {}
  virtual void onMove(Direction) {}
  virtual void onSubmit() {}
  virtual void onCancel() {}

 protected:
  ~SelectionListener() = default;
};

}  // namespace mt
