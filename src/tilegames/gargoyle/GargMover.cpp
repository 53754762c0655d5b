/*
 * Moves a cursor among three loose pieces and remembers which one it is on. On a frame with key
 * input, both polled axes go to hop, which picks a neighbour through the three Set methods. Those
 * pass over fitted pieces by the manager's correctCount and end in goTo, which does the moving.
 * KeyInput carries the choice between gliding and jumping from hop to goTo.
 */
#include "tilegames/gargoyle/GargMover.h"

#include "engine/Engine.h"
#include "tilegames/gargoyle/GargManager.h"

namespace mt {
namespace {
constexpr Vec3 places[] = {{-2.8f, -0.64f, -1.87f}, {-2, -1.45f, -1.87f}, {-1.66f, -0.242f, -1.87f}};
constexpr float glideTime = 0.1f;  // seconds
}  // namespace

REGISTER_COMPONENT(GargMover);

void GargMover::describe(Type<GargMover>& type) {
  type.field("Piece1", &GargMover::Piece1, required)
      .field("Piece2", &GargMover::Piece2, required)
      .field("Piece3", &GargMover::Piece3, required)
      .field("Manager", &GargMover::Manager, required);
}

void GargMover::onCreate() {
  selfIcon = object().children().at(0);
  Piece3Set();
}

void GargMover::onEnable() {
  if (Manager->currentPiece == Piece1) Piece1Set();
  if (Manager->currentPiece == Piece2) Piece2Set();
  if (Manager->currentPiece == Piece3) Piece3Set();
}

void GargMover::onUpdate() {
  if (Manager->correctCount >= GargManager::pieceCount) object().setActive(false);
  selfIcon->setActive(Manager->KeyInputActive);
  if (Manager->KeyInputActive) hop(horizontal.poll(), vertical.poll());
}

// Right goes round 1, 3, 2 and left the other way. Up and down go between 2 and 3.
void GargMover::hop(int across, int up) {
  if (across != 0) {
    KeyInput = true;
    if (GotPiece == Piece1)
      across > 0 ? Piece3Set() : Piece2Set();
    else if (GotPiece == Piece2)
      across > 0 ? Piece1Set() : Piece3Set();
    else
      across > 0 ? Piece2Set() : Piece1Set();
  }
  if (up != 0) KeyInput = true;
  if (up > 0 && GotPiece == Piece2) Piece3Set();
  if (up < 0 && GotPiece == Piece3) Piece2Set();
}

void GargMover::Piece1Set() {
  if (Manager->correctCount < 1) return goTo(Piece1, places[0]);
  // Leads away from the piece that the cursor is on. With one piece fitted, left from Piece3
  // arrives here and goes on to Piece2, where Piece3Set would leave the cursor standing still.
  SelectedPiece == Piece3 ? Piece2Set() : Piece3Set();
}

void GargMover::Piece2Set() { Manager->correctCount < 2 ? goTo(Piece2, places[1]) : Piece3Set(); }

void GargMover::Piece3Set() { goTo(Piece3, places[2]); }

void GargMover::goTo(const Ref<Object>& piece, Vec3 place) {
  GotPiece = SelectedPiece = piece;
  // A glide still running would drag the cursor off the place set below.
  gliding.cancel();
  if (std::exchange(KeyInput, false))
    gliding = tween::move(transform(), place, glideTime, Ease::OutExpo);
  else
    transform().setPosition(place);
}

}  // namespace mt
