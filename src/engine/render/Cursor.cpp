/*
 * Remembers the wanted cursor and passes changes on to the window if there is one. Setters store
 * first, since apply reads the shared state, and skip values that are already set.
 */
#include "engine/render/Cursor.h"

#include "engine/core/Frame.h"
#include "engine/core/RunState.h"
#include "engine/render/Display.h"

namespace mt::cursor {
namespace {

struct State {
  bool visible = true;
  Lock lock = Lock::None;
  Asset<Sprite> image;
  Vec2 hotSpot;
};

RunState<State> state;

void apply() {
  if (Window* window = Display::get().window()) {
    // Locked hides the cursor without touching `visible`, so unlocking restores what was asked
    // for.
    window->showCursor(state->visible && state->lock != Lock::Locked, state->lock != Lock::None);
  }
}

void reset() {
  setImage(nullptr);
  setLock(Lock::None);
  setVisible(true);
}

const FrameHook hook(Phase::LeaveScene, reset);

}  // namespace

bool visible() { return state->visible; }

void setVisible(bool visible) {
  if (std::exchange(state->visible, visible) != visible) apply();
}

Lock lock() { return state->lock; }

void setLock(Lock lock) {
  if (std::exchange(state->lock, lock) != lock) apply();
}

const Asset<Sprite>& image() { return state->image; }

void setImage(Asset<Sprite> sprite, Vec2 hotSpot) {
  if (sprite == state->image && hotSpot == state->hotSpot) return;
  state->image = sprite;
  state->hotSpot = hotSpot;
  Window* window = Display::get().window();
  if (!window) return;
  if (!sprite) return window->setCursorImage({}, {});
  const Rect trimmed = sprite->pictureIn(Rect::between({}, sprite->size));
  // Sprites measure y upwards but the hot spot downwards: in a sprite 32 high, a picture ending at
  // y 28 starts 4 from the top.
  const Vec2 topLeft(trimmed.x, sprite->size.y - trimmed.max().y);
  window->setCursorImage(sprite->texture->read(),
                         (hotSpot - topLeft) * (sprite->texture->width() / trimmed.width));
}

}  // namespace mt::cursor
