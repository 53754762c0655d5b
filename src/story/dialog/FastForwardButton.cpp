/*
 * Switches fast-forwarding on and off, and keeps the button's look and sound in step with it.
 * Requests from the bumper and from the registered methods meet in FastForward, which either
 * refuses or makes the whole change and tells the objects above. Each update also checks for an
 * offered choice, which stops a running fast-forward and disables the button until the choice is
 * gone. The flags fastForwarding and interactable decide what a request may do.
 */
#include "story/dialog/FastForwardButton.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "narrative/NarrativeSeams.h"
#include "narrative/dialog/MenuBox.h"

namespace mt {
namespace {

constexpr float refusalInterval = 0.15f;  // seconds

}  // namespace

REGISTER_COMPONENT(FastForwardButton);

void FastForwardButton::describe(Type<FastForwardButton>& type) {
  using Self = FastForwardButton;
  type.field("defaultMaterial", &Self::defaultMaterial)
      .field("hoverMaterial", &Self::hoverMaterial)
      .field("downMaterial", &Self::downMaterial)
      .field("shadowMaterial", &Self::shadowMaterial)
      .field("defaultPosition", &Self::defaultPosition)
      .field("downPosition", &Self::downPosition)
      .field("inner", &Self::inner, required)
      .field("border", &Self::border, required)
      .field("hum", &Self::hum, required)
      .field("sfx", &Self::sfx, required)
      .field("startSound", &Self::startSound)
      .field("stopSound", &Self::stopSound)
      .field("disabledSound", &Self::disabledSound)
      .field("effectAnim", &Self::effectAnim, required)
      .field("fastForwarding", &Self::fastForwarding)
      .field("interactable", &Self::interactable)
      .method("FastForward", &Self::FastForward)
      .method("MouseEnter", &Self::MouseEnter)
      .method("MouseExit", &Self::MouseExit)
      .method("MouseUp", &Self::MouseUp)
      .method("Disable", &Self::Disable);
}

void FastForwardButton::onCreate() { saveMenuObj = findObject("SaveMenu"); }

void FastForwardButton::onUpdate() {
  if (fastForwarding && MenuBox::offersChoice()) {
    // Must come before setUsable(false): FastForward ignores every request, even one to stop, once
    // the button is not interactable.
    FastForward(false);
    setUsable(false);
  } else if (!interactable && !MenuBox::offersChoice()) {
    setUsable(true);
  }
  if (saveMenuObj && input::buttonDown("RightBumper") && !narrativeSeams.saveMenuOpen()) FastForward(true);
  // By the hold, not the release: a press that a game has used up ends without one.
  const bool held = input::button("RightBumper");
  // The exchange stores this frame's hold and yields the last one's, so this runs once, in the
  // frame in which the hold ends.
  if (std::exchange(bumperHeld_, held) && !held) {
    FastForward(false);
    MouseExit();
  }
  // The clamp brings the countdown to exactly 0, which FastForward compares against.
  playTime = clamp01(playTime - time::delta());
}

void FastForwardButton::FastForward(bool flag) {
  // While the button is disabled, repeated presses sound the refusal at most once per
  // refusalInterval.
  if (flag && !interactable && playTime == 0) {
    sfx->playOneShot(disabledSound);
    playTime = refusalInterval;
  }
  // The choice is tested here as well, because onUpdate disables the button only if it was
  // fast-forwarding when the choice came up. Asking for the present state ends here too, so the
  // sounds and the message come only with a real change.
  if ((flag && MenuBox::offersChoice()) || !interactable || flag == fastForwarding) return;

  fastForwarding = flag;
  object().sendUpwards("SetFastForward", flag);
  effectAnim->setBool("fastForwarding", flag);
  inner->rect().setAnchoredPosition(flag ? downPosition : defaultPosition);
  // Stopping leaves the inner material alone; the callers in this class set it afterwards, through
  // MouseExit, setUsable or cleanUp.
  if (flag) inner->material = downMaterial;
  border->material = flag ? nullptr : shadowMaterial;
  sfx->playOneShot(flag ? startSound : stopSound);
  flag ? hum->play() : hum->pause();
}

void FastForwardButton::MouseEnter() {
  // A disabled button has no inner material, and hovering must not give it one.
  if (interactable) inner->material = hoverMaterial;
}

void FastForwardButton::MouseExit() {
  if (interactable) inner->material = defaultMaterial;
}

void FastForwardButton::setUsable(bool usable) {
  interactable = usable;
  inner->material = usable ? defaultMaterial : nullptr;
}

void FastForwardButton::cleanUp() {
  FastForward(false);
  inner->material = defaultMaterial;
}

void FastForwardButton::Disable() {
  log::info("disabling ff btn");
  // Comes first, while the stop is still heeded. The default material it sets is then taken off
  // again by setUsable.
  cleanUp();
  setUsable(false);
}

}  // namespace mt
