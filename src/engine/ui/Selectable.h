#pragma once

#include "engine/scene/Resources.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/UiElement.h"

namespace mt {

struct AudioClip;

// A control: pointers press it, and keys move to it. It shows hover, focus and press, and sounds, by itself.
// A subclass that overrides one of its calls passes it on.
class Selectable : public UiElement, public HoverListener, public PressListener, public SelectionListener {
 public:
  // Automatic: the neighbours that are set, else the nearest control that way. Explicit: only those that are
  // set. None: keys never come here by themselves, and a press does not select it.
  enum class Navigation { Automatic, Explicit, None };
  // Lift: rises under the pointer and sinks when pressed, and is tinted too.
  enum class Feedback { Lift, Tint, None };
  friend EnumNames namesOf(Navigation);
  friend EnumNames namesOf(Feedback);

  static void describe(Type<Selectable>& type);

  void select();
  bool isSelected() const;
  bool isInteractable() const;  // running, and allowed by itself and by the groups around it
  bool isReachable() const;     // also not faded out, and not covered
  bool isFoundByKeys() const;   // also has something to show, on the screen or in a scroll view

  Ref<Selectable>& neighbour(Direction direction);
  Ref<Selectable> findNeighbour(Direction direction);  // where a move leads now
  Ref<Selectable> findNearest(Direction direction) const;

  void prepareBrush(Brush& brush) const override;
  void afterChildren(const Brush& brush) const override;

  void onPointerEnter(const Pointer& pointer) override;
  void onPointerExit(const Pointer& pointer) override;
  void onPointerDown(const Pointer& pointer) override;
  void onPointerUp(const Pointer& pointer) override;
  void onMove(Direction direction) override;

  bool interactable = true;
  Navigation navigation = Navigation::Automatic;
  Ref<Selectable> up, down, left, right;
  bool autoSelect = false;  // takes the selection whenever it appears

  Ref<Graphic> target;  // what is tinted and ringed; the object's own graphic when empty
  Feedback feedback = Feedback::Lift;
  bool focusRing = true;
  float disabledAlpha = 0.45f;  // while `interactable` is off
  Asset<AudioClip> sound;       // of a press, in place of the usual one
  bool silent = false;

 protected:
  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;

  // Shows and sounds a press that has counted.
  void acknowledge(std::string_view usualSound);

 private:
  const Graphic* face() const;
  bool showsFocus() const;
  void playHoverSound() const;

  int pointersOver_ = 0;
  int pointersDown_ = 0;
  float hover_ = 0;  // these two ease between 0 and 1
  float press_ = 0;
};

}  // namespace mt
