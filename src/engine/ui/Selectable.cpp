/*
 * Gives a control its response to pointers and keys, and decides where the selection goes next.
 * Pointer calls only count pointers and select; onUpdate turns those counts, or the selection
 * while keys are in use, into two eased amounts, which prepareBrush turns into light, growth and
 * sinking. A move first follows the neighbours that are set, then may search all controls by the
 * cost of the way there. Both paths test their candidates, so the selection passes over controls
 * that are disabled, faded out or covered.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineSeams.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

namespace mt {
namespace {

constexpr float easeTime = 0.08f;  // seconds
constexpr float hoverGrowth = 12;  // units, along the longer side
constexpr float hoverLift = 2;     // units
constexpr float pressDepth = 7;    // units
constexpr float hoverLight = 0.22f;
constexpr float hoverShade = 0.07f;  // for a face that is too pale to lighten
constexpr float pressShade = 0.16f;
constexpr float paleFace = 0.85f;
constexpr float hoverVolume = 0.5f;
constexpr float plainCornerRadius = 20;  // of the ring around a face that is not sliced
constexpr int longestDetour = 64;        // controls; chains of neighbours may loop

// A sliver narrower than one unit on either axis counts as out of view.
bool isInView(const UiRect& rect) {
  const Rect seen = rect.screenBounds().intersection(ui::windowOf(rect));
  return seen.width >= 1 && seen.height >= 1;
}

// What it costs to move from one box to another: the gap ahead, and more for straying sideways.
std::optional<float> costOfMove(const Rect& from, const Rect& to, Direction direction) {
  const Axis along = direction == Direction::Left || direction == Direction::Right ? Horizontal : Vertical;
  const Axis across = along == Horizontal ? Vertical : Horizontal;
  const Vec2 shift = to.center() - from.center();
  const float ahead =
      direction == Direction::Right || direction == Direction::Up ? shift[along] : -shift[along];
  // Negative where the two boxes overlap on that axis.
  const Vec2 gap = glm::abs(shift) - (from.size() + to.size()) / 2.f;
  // Boxes may overlap along the move by up to half of the shorter one. Two boxes 100 wide with
  // centres 60 apart have a gap of -40 and pass; with centres 40 apart it is -60, and there is no
  // move.
  if (ahead < 1 || gap[along] < -std::min(from.size()[along], to.size()[along]) / 2) return std::nullopt;
  // Going right from a box 100 wide, one in line and 50 ahead costs 50, while one 10 ahead but 20
  // aside costs 10 + 100 + 60 = 170. The tenth of the distance between centres, added to both,
  // mostly settles near ties.
  const float straying = gap[across] > 0 ? from.size()[along] + 3 * gap[across] : 0;
  return std::max(gap[along], 0.f) + straying + 0.1f * glm::length(shift);
}

}  // namespace

REGISTER_COMPONENT(Selectable);

EnumNames namesOf(Selectable::Navigation) {
  using enum Selectable::Navigation;
  return {{"automatic", Automatic}, {"explicit", Explicit}, {"none", None}};
}

EnumNames namesOf(Selectable::Feedback) {
  using enum Selectable::Feedback;
  return {{"lift", Lift}, {"tint", Tint}, {"none", None}};
}

void Selectable::describe(Type<Selectable>& type) {
  type.field("interactable", &Selectable::interactable)
      .field("navigation", &Selectable::navigation)
      .field("up", &Selectable::up)
      .field("down", &Selectable::down)
      .field("left", &Selectable::left)
      .field("right", &Selectable::right)
      .field("autoSelect", &Selectable::autoSelect)
      .field("target", &Selectable::target)
      .field("feedback", &Selectable::feedback)
      .field("focusRing", &Selectable::focusRing)
      .field("disabledAlpha", &Selectable::disabledAlpha)
      .field("sound", &Selectable::sound)
      .field("silent", &Selectable::silent)
      .property("selected", &Selectable::isSelected)
      .method("Select", &Selectable::select);
}

void Selectable::select() { ui::select(&object()); }

bool Selectable::isSelected() const { return ui::selected() == &object(); }

// A single enabled group that is not interactable blocks everything below it, however far up it
// sits; an interactable group nearer by does not lift that.
bool Selectable::isInteractable() const {
  if (!interactable || !running()) return false;
  for (const Object* above = &object(); above; above = above->parent()) {
    const CanvasGroup* group = above->tryGet<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

bool Selectable::isReachable() const {
  return isInteractable() && ui::opacityOf(rect()) > 0 && !ui::isCovered(rect());
}

bool Selectable::isFoundByKeys() const {
  const auto shows = [](const Graphic* graphic) { return graphic->enabled() && graphic->color.a > 0; };
  if (navigation == Navigation::None || std::ranges::none_of(object().getAllInChildren<Graphic>(), shows))
    return false;
  // Inside a scroll view it is the view that must show, not the control, so keys can reach a row
  // that is scrolled out of sight.
  const ScrollView* scroller = object().getInParents<ScrollView>();
  return isInView(scroller ? scroller->rect() : rect()) && isReachable();
}

Ref<Selectable>& Selectable::neighbour(Direction direction) {
  if (direction == Direction::Up) return up;
  if (direction == Direction::Down) return down;
  return direction == Direction::Left ? left : right;
}

// Follows the set neighbours in one direction past those that can't be reached, so a disabled
// button in a column is stepped over. The walk stops at a gap, back at this control, or after 64
// steps if the chain loops elsewhere; then only Automatic goes on to search.
Ref<Selectable> Selectable::findNeighbour(Direction direction) {
  if (navigation == Navigation::None) return nullptr;
  Selectable* next = neighbour(direction);
  for (int step = 0; next && next != this && step < longestDetour; ++step) {
    if (next->isReachable()) return next;
    next = next->neighbour(direction);
  }
  return navigation == Navigation::Automatic ? findNearest(direction) : nullptr;
}

Ref<Selectable> Selectable::findNearest(Direction direction) const {
  const Rect from = rect().screenBounds();
  const ScrollView* ownList = object().getInParents<ScrollView>();
  std::vector<std::tuple<bool, float, Selectable*>> candidates;
  for (Selectable* other : findAll<Selectable>()) {
    const Rect to = other->rect().screenBounds();
    // This control drops out here too, as its own centre lies 0 ahead.
    const std::optional<float> cost = costOfMove(from, to, direction);
    if (!cost) continue;
    // A list is walked to its end before it is left, and entered at a row that shows.
    const ScrollView* list = other->object().getInParents<ScrollView>();
    if (list && list != ownList && !isInView(other->rect())) continue;
    // False sorts before true, so from a row in a list another row at cost 200 still comes before
    // a button outside at cost 20.
    candidates.emplace_back(ownList && list != ownList, *cost, other);
  }
  std::ranges::stable_sort(candidates, {},
                           [](const auto& entry) { return std::pair(get<0>(entry), get<1>(entry)); });
  // Cheapest first, so the tests for reach and visibility stop at the first control that passes.
  for (const auto& [leavesList, cost, other] : candidates) {
    if (other->isFoundByKeys()) return other;
  }
  return nullptr;
}

void Selectable::onMove(Direction direction) {
  Ref<Selectable> next = findNeighbour(direction);
  if (!next && navigation != Navigation::None && ui::isCovered(rect())) {
    // A window has opened over it, and takes the selection from wherever it lies.
    for (const Direction other : {Direction::Down, Direction::Up, Direction::Left, Direction::Right}) {
      if (!next) next = findNearest(other);
    }
  }
  if (!next) return;
  // The sound belongs to the control that is moved to, so its own silent flag decides.
  next->playHoverSound();
  next->select();
}

// Counts pointers, as several touches may be over the control at once. Only a mouse that is moving
// makes the sound, so a control that appears under a resting one stays quiet.
void Selectable::onPointerEnter(const Pointer& pointer) {
  ++pointersOver_;
  if (pointer.id == Pointer::mouseId && pointer.delta != Vec2() && feedback != Feedback::None)
    playHoverSound();
}

// Held at 0 because onDisable clears the counts, and an exit for an earlier enter may still come
// after that.
void Selectable::onPointerExit(const Pointer&) { pointersOver_ = std::max(pointersOver_ - 1, 0); }

void Selectable::onPointerDown(const Pointer&) {
  ++pointersDown_;
  if (isInteractable() && navigation != Navigation::None) select();
}

void Selectable::onPointerUp(const Pointer&) { pointersDown_ = std::max(pointersDown_ - 1, 0); }

void Selectable::onEnable() {
  if (autoSelect) select();
}

void Selectable::onUpdate() {
  const bool keys = input::usingKeys();
  const bool hovered = (keys ? isSelected() : pointersOver_ > 0) && isInteractable();
  // The share of the full range to cover this frame: a frame of 0.02 seconds gives 0.25, so hover
  // takes four such frames.
  const float step = time::realDelta() / easeTime;
  hover_ = moveTowards(hover_, hovered, step);
  // Needs hover as well, so a pointer that slides off while down lets the control rise again.
  press_ = moveTowards(press_, hovered && pointersDown_ > 0, step);
}

// Clears everything at once, so the control doesn't come back still hovered or pressed.
void Selectable::onDisable() {
  pointersOver_ = pointersDown_ = 0;
  hover_ = press_ = 0;
}

void Selectable::acknowledge(std::string_view usualSound) {
  constexpr float heldForAMoment = 2;  // it eases back from beyond the end of its range
  // prepareBrush clamps this to 1, so with keys the press looks full for about 0.08 seconds and
  // then fades over as long again. With a pointer it starts from 1 and stays there while held.
  press_ = input::usingKeys() ? heldForAMoment : 1;
  if (silent) return;
  // The control's own sound wins over the usual one, and an empty name plays nothing.
  if (sound) {
    audio::play(sound);
  } else if (!usualSound.empty()) {
    audio::play(usualSound);
  }
}

void Selectable::playHoverSound() const {
  if (!silent && isInteractable() && !engineSeams.hoverSound.empty())
    audio::play(engineSeams.hoverSound, hoverVolume);
}

const Graphic* Selectable::face() const { return target ? target.get() : object().tryGet<Graphic>(); }

void Selectable::prepareBrush(Brush& brush) const {
  // Looks at this control's own flag only; a group that blocks it does not dim it here.
  if (!interactable) brush.alpha *= disabledAlpha;
  if (feedback == Feedback::None || (hover_ == 0 && press_ == 0)) return;
  const float press = clamp01(press_);
  // The assignment is meant: it names the graphic to be lit, and without one the light is left as
  // it was.
  if ((brush.lit = face())) {
    const Color color = brush.lit->color;
    // Pale only if its darkest channel is above 0.85, so white is shaded on hover while a strong
    // yellow is lightened.
    const bool pale = std::min({color.r, color.g, color.b}) > paleFace;
    brush.light = lerp(hover_ * (pale ? -hoverShade : hoverLight), -pressShade, press);
  }
  if (feedback != Feedback::Lift) return;

  const Rect box = rect().rect();
  // The longer side grows by 12 units whatever its length: at 240 units the scale is 1.05.
  // Pressing takes the growth away, and the 1 keeps an empty box from dividing by zero.
  const float scale = 1 + hover_ * (1 - press) * hoverGrowth / std::max({box.width, box.height, 1.f});
  // Positive is down: from 2 units up at full hover to 7 units down at full press.
  brush.sink = lerp(-hoverLift * hover_, pressDepth, press);
  const Mat4& world = transform().worldMatrix();
  const Vec3 centre = transform().toWorld({box.center(), 0});
  // Scaling happens about the world origin, so the first term brings the centre back to its place.
  // The second moves along the control's own up axis, which carries its rotation and scale.
  const Mat4 nudge = composeMatrix(centre * (1 - scale) - Vec3(world[1]) * brush.sink, {}, Vec3(scale));
  // A nudge already in the brush is applied after this one, not replaced.
  brush.nudge = brush.nudge.value_or(Mat4(1)) * nudge;
}

bool Selectable::showsFocus() const {
  return focusRing && input::usingKeys() && isSelected() && isInteractable();
}

void Selectable::afterChildren(const Brush& brush) const {
  if (!showsFocus()) return;
  const auto* image = dynamic_cast<const Image*>(face());
  // A control that only holds the selection has nothing to ring.
  if (!(face() && face()->color.a > 0) && transform().children().empty()) return;
  const float radius = image && image->cornerRadius() > 0 ? image->cornerRadius() : plainCornerRadius;
  // The target's box is converted to this control's coordinates, in which the ring is drawn.
  drawFocusRing(brush.list, target ? target->rect().boundsIn(rect()) : rect().rect(), radius, brush.alpha);
}

}  // namespace mt
