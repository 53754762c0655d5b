/*
 * Turns the mouse and the fingers into listener calls once a frame, in the UI phase. Each pointer
 * has a tracker that first updates what it hovers over, then starts a press, and then drags or
 * releases it. The object under the pointer, the one it landed on, the one pressed and the one
 * dragged are kept apart, because a drag may pass from a pressed control to a parent. The same
 * state answers pointerOverUi.
 */
#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/core/Frame.h"
#include "engine/core/Tell.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Ui.h"

namespace mt::ui {
namespace {

constexpr float dragThreshold = 0.11f;  // inches

template <class Listener>
Object* nearestWith(Object* object) {
  for (; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (runningAs<Listener>(*component)) return object;
    }
  }
  return nullptr;
}

// Passes over an object whose drag listeners all decline, so that one further up can take the
// drag.
Object* nearestDraggable(Object* object) {
  for (; (object = nearestWith<DragListener>(object)); object = object->parent()) {
    if (std::ranges::any_of(object->getAll<DragListener>(), &DragListener::acceptsDrag)) break;
  }
  return object;
}

// Turns one pointer's moves and presses into calls.
class PointerTracker {
 public:
  // Hovering comes first because a press goes to what is under the pointer now. A press and a lift
  // in the same frame both get through, as press and then release. Landing has a delta of zero, so
  // a jump from the last known place is not taken for motion.
  void step(int id, Vec2 position, bool present, bool wentDown, bool held) {
    pointer_ = {id, position, wentDown ? Vec2() : position - pointer_.position, pointer_.pressPosition};
    hover(present ? hitAt(position) : nullptr);
    if (wentDown) press();
    if (down_) held ? drag() : release();
  }

  // With nothing under the pointer any more, the release below lifts the pressed object without
  // clicking it.
  void leave() {
    hover(nullptr);
    if (down_) release();
  }

  Object* over() const { return over_; }
  // A press that landed on the UI keeps counting after it slides off, until it is lifted.
  bool isOnUi() const { return over_ || (down_ && landedOn_); }

 private:
  void hover(Ref<Object> hit) {
    over_ = hit;
    std::vector<Ref<Object>> now;
    // The whole chain up to the root counts as hovered, so moving between two children of one
    // parent tells that parent nothing. Exits are sent before enters.
    for (Object* object = hit; object; object = object->parent()) now.emplace_back(object);
    const std::vector<Ref<Object>> before = std::exchange(hovered_, now);
    const auto lacks = [](const std::vector<Ref<Object>>& objects, const Object* object) {
      return std::ranges::find(objects, object, &Ref<Object>::get) == objects.end();
    };
    for (const Object* object : before) {
      if (lacks(now, object)) tell(object, &HoverListener::onPointerExit, pointer_);
    }
    for (const Object* object : now) {
      if (lacks(before, object)) tell(object, &HoverListener::onPointerEnter, pointer_);
    }
  }

  void press() {
    down_ = true;
    pointer_.pressPosition = pointer_.position;
    landedOn_ = over_;
    pressed_ = nearestWith<PressListener>(over_);
    tell(pressed_, &PressListener::onPointerDown, pointer_);
  }

  void drag() {
    if (!dragged_) {
      // At 200 dpi this is 22 pixels. Once a drag has begun, the distance no longer matters.
      if (glm::distance(pointer_.position, pointer_.pressPosition) < dragThreshold * screen::dpi()) return;
      dragged_ = nearestDraggable(landedOn_);
      // With nobody to take the drag, the press goes on and may still end in a click.
      if (!dragged_) return;
      // The drag went to another object: the pressed one is lifted now and forgotten, so that the
      // release neither lifts it twice nor clicks it.
      if (pressed_.get() != dragged_.get())
        tell(std::exchange(pressed_, nullptr), &PressListener::onPointerUp, pointer_);
      tell(dragged_, &DragListener::onDragBegin, pointer_);
    }
    tell(dragged_, &DragListener::onDrag, pointer_);
  }

  void release() {
    // A click needs the same press listener under the pointer as when it landed, and no drag in
    // between.
    const bool clicked = !dragged_ && pressed_.get() == nearestWith<PressListener>(over_);
    tell(pressed_, &PressListener::onPointerUp, pointer_);
    if (clicked) tell(pressed_, &PressListener::onPointerClick, pointer_);
    tell(dragged_, &DragListener::onDragEnd, pointer_);
    pressed_ = dragged_ = nullptr;
    down_ = false;
  }

  Pointer pointer_;
  bool down_ = false;
  Ref<Object> over_, landedOn_, pressed_, dragged_;
  std::vector<Ref<Object>> hovered_;
};

struct Pointers {
  PointerTracker mouse;
  std::map<int, PointerTracker> fingers;
};

RunState<Pointers> pointers;

void followFingers() {
  const std::vector<Touch>& touches = input::touches();
  // A finger is dropped in the frame after it lifted, so that pointerOverUi still holds while games see it
  // lift.
  for (auto finger = pointers->fingers.begin(); finger != pointers->fingers.end();) {
    const bool gone = std::ranges::find(touches, finger->first, &Touch::fingerId) == touches.end();
    if (gone) finger->second.leave();
    // Erasing hands back the next finger, as the erased iterator can no longer be advanced.
    finger = gone ? pointers->fingers.erase(finger) : std::next(finger);
  }
  for (const Touch& touch : touches) {
    // A finger seen for the first time gets its tracker here.
    pointers->fingers[touch.fingerId].step(touch.fingerId, touch.position, true,
                                           touch.phase == TouchPhase::Began,
                                           touch.phase != TouchPhase::Ended);
  }
}

void followMouse() {
  PointerTracker& mouse = pointers->mouse;
  // The first finger poses as the mouse, and has been dealt with.
  if (!input::touches().empty()) return mouse.leave();
  mouse.step(Pointer::mouseId, input::mousePosition(), input::mousePresent(),
             input::mouseButtonDown(input::leftMouse), input::mouseButton(input::leftMouse));
  if (const Vec2 notches = input::mouseWheel(); notches != Vec2()) {
    tell(nearestWith<WheelListener>(mouse.over()), &WheelListener::onWheel, notches);
  }
}

const FrameHook followPointers(
    Phase::Ui,
    [] {
      followMouse();
      followFingers();
    },
    -20);

}  // namespace

bool pointerOverUi() {
  return pointers->mouse.isOnUi() ||
         std::ranges::any_of(pointers->fingers, [](const auto& finger) { return finger.second.isOnUi(); });
}

}  // namespace mt::ui
