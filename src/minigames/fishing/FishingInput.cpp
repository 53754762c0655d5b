/*
 * Turns keys, pad and pointer into a ray through the board, and the cell it hits into a pick or a
 * swap. UpdateInput records the arrow presses and settles who steers; ExecuteInput builds the ray,
 * looks up the cell and may pass it to SelectFish; MovePicker draws the hook and the highlight.
 * KeyInputActive chooses between selector and pointer, PickerActive between a first and a second
 * pick. findArrows must have filled ways_ before the arrows are read or drawn.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/Renderer.h"
#include "minigames/fishing/Fishing3.h"
#include "minigames/frame/ControlHint.h"
#include "shell/input/TamselHelper.h"

namespace mt {
namespace {

constexpr float selectorStep = 1.0f / 7;
constexpr float selectorSlack = 1e-4f;  // rounding must not bar the outermost cells
constexpr float arrowBob = 0.1f;
constexpr float hookSwing = 0.2f;  // cells, and degrees
constexpr float hookRate = 8;      // a second

// World units.
constexpr float rayLength = 200;
constexpr Vec3 hookLift{0, 0, -2};
constexpr Vec3 highlightLift{0, 0, -11};

}  // namespace

void Fishing3::findArrows() {
  const std::pair<std::string, Vec3> names[] = {
      {"l", -axis::right}, {"r", axis::right}, {"u", axis::up}, {"d", -axis::up}};
  std::ranges::transform(names, ways_.begin(), [&](const auto& way) {
    return Way{way.second, false, HighLightFab->child(way.first), HighLightFab->child(way.first + "2")};
  });
}

void Fishing3::UpdateInput() {
  GetInput();
  // A tap or a click need not move the pointer.
  if (TamselHelper::CheckForMouseMovement() || input::mouseButtonDown(input::leftMouse)) handOverToPointer();
  cursor::setVisible(!KeyInputActive);
  const bool steering = KeyInputActive && !_skipInput && levelStarted;
  keySelector->setActive(steering && !PickerActive);
  // This runs with a fish picked too: the hidden selector moves along with the arrow press that
  // chooses the neighbour.
  if (steering) KeySelectorMove();
}

// The keys do not get the board back, so the hint must stop offering them.
void Fishing3::handOverToPointer() {
  KeyInputActive = false;
  hint->words.keys = hint->words.pad = hint->words.any;
}

void Fishing3::GetInput() {
  for (Way& way : ways_) {
    const char* action = way.direction.x != 0 ? "Horizontal" : "Vertical";
    // One component of a direction is zero, so the sum carries the sign: down gives -1 and reads
    // the negative side of Vertical.
    const bool positive = way.direction.x + way.direction.y > 0;
    way.pressed = positive ? input::buttonDown(action) : input::negativeButtonDown(action);
  }
}

void Fishing3::KeySelectorMove() {
  // With a Height of 7 the edge is three steps from the centre: 3/7 is allowed, 4/7 is not. Both
  // axes share this limit, so it fits a square board.
  const float edge = float(Height - 1) / 2 * selectorStep + selectorSlack;
  Transform& selector = keySelector->transform();
  for (const Way& way : ways_) {
    const Vec3 next = selector.localPosition() + way.direction * selectorStep;
    if (way.pressed && std::abs(next.x) <= edge && std::abs(next.y) <= edge) selector.setLocalPosition(next);
  }
}

bool Fishing3::canSelect() const {
  // Splain sets punishCurrentTime back to 0, so after an explanation this fails until punishTime
  // has been passed again.
  const bool notPunished = punishCurrentTime > punishTime;
  return notPunished && levelStarted && _gameActive && !moving && !wasMoved;
}

Ray Fishing3::rayThrough(const Object& marker) const {
  return Camera->screenRay(Camera->worldToScreen(marker.transform().position()));
}

std::optional<FishCell> Fishing3::cellHitBy(const Ray& ray) const {
  const std::optional<RayHit> hit = physics::raycast(ray, rayLength);
  if (!hit) return {};
  const auto found =
      std::ranges::find_if(BoxFabs, [&](const auto& cell) { return &*cell == &hit->object(); });
  if (found == BoxFabs.end()) return {};
  // BoxFabs runs row by row: with a Width of 7, index 9 is column 2, row 1.
  const int index = int(found - BoxFabs.begin());
  return FishCell{index % Width, index / Width};
}

void Fishing3::ExecuteKeyInput() {
  if (!PickerActive) {
    ray_ = rayThrough(*keySelector);
    return;
  }
  // With no arrow pressed ray_ keeps its last value, and with several the last in l, r, u, d order
  // wins. dirRay lets the press select without Submit.
  for (const Way& way : ways_) {
    if (!way.pressed) continue;
    ray_ = rayThrough(*way.marker);
    dirRay = true;
  }
}

void Fishing3::ExecuteCursorInput() { ray_ = Camera->screenRay(input::mousePosition()); }

void Fishing3::ExecuteInput() {
  KeyInputActive ? ExecuteKeyInput() : ExecuteCursorInput();
  const std::optional<FishCell> cell = cellHitBy(ray_);
  if (!cell) return;
  const bool dragging = PickerActive && (dirRay || input::button("Submit"));
  if (!_skipInput && (input::buttonDown("Submit") || dragging)) {
    dirRay = false;
    SelectFish(*cell);
  } else if (std::exchange(lastHighlight, *cell) != *cell) {
    board_.at(*cell).Squeeze = 1;
  }
}

void Fishing3::SelectFish(FishCell cell) {
  const Vec3 place = board_.at(cell).Obj->transform().position();
  if (!std::exchange(PickerActive, true)) {
    Picker_1 = cell;
    return PlaySFX(Slap, place, random::range(0.4f, 0.5f), random::range(0.9f, 1.1f));
  }
  Picker_2 = cell;
  if (!cell.touches(Picker_1)) {
    Picker_1 = cell;
    return;
  }
  board_.swap(Picker_1, Picker_2);
  PickerActive = false;
  // moving and wasMoved make canSelect refuse; wasMoved also tells CheckForMatches that it is
  // judging a swap and not a fall.
  _skipInput = moving = wasMoved = true;
  PlaySFX(BigSplash, place, 0.5f, 1.2f);
}

void Fishing3::showHighlight() {
  HighLightFab->transform().setPosition(box(Picker_1).transform().position() + highlightLift);
  keySelector->setActive(false);
  const float reach = 1 + arrowBob * std::sin(2 * pi * time::now());
  for (const Way& way : ways_) {
    // An arrow that would lead off the board hits no cell and is not drawn.
    way.arrow->get<Renderer>()->setEnabled(cellHitBy(rayThrough(*way.marker)).has_value());
    way.arrow->transform().setLocalPosition(way.direction * reach);
  }
}

// With no pointer to follow, the hook would hang in a corner of the screen and drag every catch there.
Vec3 Fishing3::restingHook() const {
  if (KeyInputActive && !input::mousePresent()) return keySelector->transform().position();
  return Camera->screenToWorld({input::mousePosition(), Camera->nearClip + 1});
}

void Fishing3::MovePicker() {
  HighLightFab->setActive(PickerActive);
  const Vec3 target = PickerActive ? box(Picker_1).transform().position() + hookLift : restingHook();
  if (PickerActive) showHighlight();
  if (PickerActive && input::buttonDown("Cancel")) {
    input::consume("Cancel");
    PickerActive = false;
  }

  const float swing = hookSwing * std::sin(hookRate * Speed * time::now());
  // The hook swings in a shallow arc: at a swing of 0 it hangs 0.2 lower, at 0.2 to either side it
  // is level with the target.
  const Vec3 sway = Vec3(swing, std::abs(swing) - hookSwing, 0) * RescaledVis() * transform().worldScale();
  PickerObj->setRotation(angleAxis(swing, normalized(Vec3(0, 1, 1))));
  // At Speed 1 and 60 frames a second this closes about 13% of the gap each frame, so a new target
  // causes no jump.
  PickerObj->setPosition(lerp(PickerObj->position(), target + sway, hookRate * Speed * time::delta()));
}

}  // namespace mt
