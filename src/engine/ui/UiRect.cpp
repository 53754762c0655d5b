/*
 * Computes a rectangle's size and the origin of its transform from anchors, pivot, margins and the
 * parent's rectangle, and converts points between its space, the world and the screen. Setters
 * store their input and end in refresh, which recomputes this rectangle and goes on to those below
 * when its own has changed. Layouts come in through fitTo and place, which leave ownSize_ alone,
 * so the size first asked for can still be read. The codecs at the top turn scene values into the
 * edges and anchors used here.
 */
#include "engine/ui/UiRect.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Application.h"
#include "engine/text/Alignment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Exactly.h"
#include "engine/ui/Layout.h"

namespace mt {
namespace {

const OrderedMap<Anchors>& stretchedAnchors() {
  static const OrderedMap<Anchors> named{
      {"fill", {{0, 0}, {1, 1}}},        {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
      {"fill-left", {{0, 0}, {0, 1}}},   {"fill-right", {{1, 0}, {1, 1}}}, {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
      {"fill-y", {{0.5f, 0}, {0.5f, 1}}}};
  return named;
}

template <class Project>
Rect boundsOf(const std::array<Vec3, 4>& corners, Project project) {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const Vec3& corner : corners) {
    const Vec2 point = project(corner);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::between(low, high);
}

}  // namespace

void Codec<Edges>::read(const Value& value, Edges& out, const Resolver&) {
  if (value.isMap()) {
    value.allowKeys({"left", "bottom", "right", "top"});
    // A side that the map leaves out counts as 0.
    const auto side = [&](std::string_view name) { return value.find(name) ? value.at(name).asFloat() : 0; };
    out = {side("left"), side("bottom"), side("right"), side("top")};
  } else if (value.isList() && value.asList().size() > 2) {
    const auto sides = fromValue<std::array<float, 4>>(value);
    out = {sides[0], sides[1], sides[2], sides[3]};
  } else {
    // The first number goes to left and right, the second to bottom and top: [10, 20] gives left
    // 10, bottom 20, right 10, top 20.
    const Vec2 both = fromValue<Vec2>(value);
    out = {both.x, both.y, both.x, both.y};
  }
}

Value Codec<Edges>::write(const Edges& edges) { return toValue(Vec4(edges.low(), edges.high())); }

void Codec<Anchors>::read(const Value& value, Anchors& out, const Resolver&) {
  // Alignment names win; only a text that is none of them is looked up among the stretched ones.
  // The error offers both sets.
  if (value.isText() && !namedAlignments().find(value.asText())) {
    const Anchors* named = stretchedAnchors().find(value.asText());
    if (!named) {
      std::vector<std::string> names = namedAlignments().keys();
      for (const auto& entry : stretchedAnchors()) names.push_back(entry.first);
      value.fail(unknownName("anchor", value.asText(), names));
    }
    out = *named;
  } else if (value.isList() && value.asList().size() == 4) {
    const Vec4 corners = fromValue<Vec4>(value);
    out = {{corners.x, corners.y}, {corners.z, corners.w}};
  } else {
    out.min = out.max = fromValue<Alignment>(value).fractions();
  }
}

Value Codec<Anchors>::write(const Anchors& anchors) { return toValue(Vec4(anchors.min, anchors.max)); }

REGISTER_COMPONENT(UiRect);

void UiRect::describe(Type<UiRect>& type) {
  type.property("anchor", &UiRect::anchors, &UiRect::setAnchorsAndPivot)
      .property("pivot", &UiRect::pivot, &UiRect::setPivot)
      .property("at", &UiRect::anchoredPosition, &UiRect::setAnchoredPosition)
      .property("size", &UiRect::size, &UiRect::setUnstretchedSize)
      .property("width", &UiRect::width, &UiRect::setWidth)
      .property("height", &UiRect::height, &UiRect::setHeight)
      .property("margins", &UiRect::margins, &UiRect::setMargins)
      .property("screenBounds", &UiRect::screenBounds);
}

UiRect* UiRect::of(const Object& object) { return exactly<UiRect>(object); }

UiRect& UiRect::ensure(Object& object) {
  if (UiRect* existing = of(object)) return *existing;
  UiRect& added = object.add<UiRect>();
  added.setAnchors({Vec2(0), Vec2(1)});
  return added;
}

UiRect* UiRect::parent() const {
  for (const Transform* above = transform().parent(); above; above = above->parent()) {
    if (UiRect* rect = of(above->object())) return rect;
  }
  return nullptr;
}

Canvas* UiRect::rootCanvas() const {
  Canvas* root = nullptr;
  for (const Object* above = &object(); above; above = above->parent()) {
    // Overwritten at each canvas on the way up, so the outermost one is returned.
    if (Canvas* canvas = Canvas::of(*above)) root = canvas;
  }
  return root;
}

const std::vector<UiElement*>& UiRect::elements() const {
  // The list is rebuilt when the number of components differs from the last time. Removing one
  // element and adding another leaves that number as it was, which is why ~UiElement sets it to 0.
  // The rect_ written below is what lets it find this rectangle.
  if (componentsSeen_ != object().components().size()) {
    componentsSeen_ = object().components().size();
    elements_ = object().getAll<UiElement>();
    for (UiElement* element : elements_) element->rect_ = const_cast<UiRect*>(this);
  }
  return elements_;
}

Rect UiRect::rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

// The origin is where the pivot stands before any offset. In a parent 400 wide with its pivot in
// the middle, the frame starts at -200. Anchors 0 to 1 with margins 10 and 30 give a size of 360
// and, for a pivot of 0.5, an origin of -200 + 10 + 180 = -10. The rectangle then runs from -190
// to 170, which is 10 and 30 inside the frame.
void UiRect::refresh() {
  const UiRect* above = parent();
  const Rect frame = above ? above->rect() : Rect{};
  Vec2 origin = frame.min() + anchors_.min * frame.size();
  for (const Axis axis : {Horizontal, Vertical}) {
    size_[axis] = unstretchedSize_[axis];
    if (!stretches(axis)) continue;
    size_[axis] =
        (anchors_.max - anchors_.min)[axis] * frame.size()[axis] - marginLow_[axis] - marginHigh_[axis];
    origin[axis] += marginLow_[axis] + pivot_[axis] * size_[axis];
  }
  transform().setOrigin(origin);
  // Those below depend on this rectangle in its own space, not on where it stands, so a mere move
  // stops here. The optional starts empty, so the first refresh always goes down.
  if (std::exchange(anchoredChildrenIn_, rect()) != rect()) refreshBelow(transform());
}

void UiRect::refreshBelow(const Transform& transform) {
  for (const Transform* child : transform.children()) {
    UiRect* rect = of(child->object());
    // An object without a rectangle is passed through, just as parent() skips it on the way up.
    rect ? rect->refresh() : refreshBelow(*child);
  }
}

void UiRect::setSize(Axis axis, float size) {
  ownSize_[axis] = size;
  fitTo(axis, size);
}

// On a stretched axis the margins absorb the change, split by the pivot so that it stays put.
// Growing by 20 with a pivot of 0.25 takes 5 off the low margin and 15 off the high one.
void UiRect::fitTo(Axis axis, float size) {
  if (size == size_[axis]) return;
  if (stretches(axis)) {
    const float growth = size - size_[axis];
    if (std::abs(growth) < 1e-3f) return;  // rounding would otherwise nudge the margins every frame
    marginLow_[axis] -= growth * pivot_[axis];
    marginHigh_[axis] -= growth * (1 - pivot_[axis]);
  } else {
    unstretchedSize_[axis] = size;
  }
  refresh();
}

void UiRect::place(Axis axis, float start, float size) {
  // A layout dictates the size, so stretching ends for good: both anchors fall on the lower one.
  // The refresh must come before fitTo and the offset below, which read the size and origin that
  // it recomputes.
  if (stretches(axis)) {
    anchors_.max[axis] = anchors_.min[axis];
    refresh();
  }
  fitTo(axis, size);
  Vec3 offset = transform().offset();
  // Tests hear of code that moves a placed element by hand, which the layout undoes at once.
  if (placedAt_[axis] && offset[axis] != *placedAt_[axis] && app::options().headless &&
      !std::exchange(warnedOfMove_, true)) {
    log::warning(
        "{}: moved by hand, but the layout of {} places it; move that, or give this a LayoutElement "
        "that ignores layout",
        object().path(), parent() ? parent()->object().path() : "its parent");
  }
  // From the wanted side to the pivot, then relative to the origin: a start of 20 and a size of
  // 100 with a pivot of 0.5 put the pivot at 70.
  offset[axis] = start + pivot_[axis] * size - transform().origin()[axis];
  placedAt_[axis] = offset[axis];
  transform().setOffset(offset);
}

void UiRect::setUnstretchedSize(Vec2 size) {
  // Margins are untouched, so along a stretched axis this size has no effect until the anchors
  // meet. setSize changes the margins there instead.
  ownSize_ = unstretchedSize_ = size;
  refresh();
}

Vec2 UiRect::anchoredPosition() const { return transform().offset(); }

void UiRect::setAnchoredPosition(Vec2 position) { transform().setOffset({position, transform().offset().z}); }

void UiRect::setAnchors(Anchors anchors) {
  anchors_ = anchors;
  refresh();
}

void UiRect::setAnchorsAndPivot(Anchors anchors) {
  for (const Axis axis : {Horizontal, Vertical}) {
    // An anchor on a side pulls the pivot to that side, and one elsewhere or stretched centres it:
    // (0, 1) gives a pivot of (0, 1), and (0.3, 1) gives (0.5, 1). A pivot once set by setPivot is
    // kept, whichever of the two is read first.
    const bool onSide =
        anchors.min[axis] == anchors.max[axis] && (anchors.min[axis] == 0 || anchors.min[axis] == 1);
    if (!pivotGiven_) pivot_[axis] = onSide ? anchors.min[axis] : 0.5f;
  }
  setAnchors(anchors);
}

void UiRect::setPivot(Vec2 pivot) {
  pivot_ = pivot;
  pivotGiven_ = true;
  refresh();
}

Edges UiRect::margins() const { return {marginLow_.x, marginLow_.y, marginHigh_.x, marginHigh_.y}; }

void UiRect::setMargins(Edges margins) {
  marginLow_ = margins.low();
  marginHigh_ = margins.high();
  refresh();
}

Vec2 UiRect::sizeDelta() const {
  const Vec2 inset = marginLow_ + marginHigh_;
  return {stretches(Horizontal) ? -inset.x : size_.x, stretches(Vertical) ? -inset.y : size_.y};
}

void UiRect::setSizeDelta(Vec2 delta) {
  // What remains is the distance between the anchors, 0 where they meet. A width of 360 with
  // margins 10 and 30 has a delta of -40 and a span of 400, so a new delta of -100 makes it 300
  // wide.
  const Vec2 span = size_ - sizeDelta();
  setWidth(span.x + delta.x);
  setHeight(span.y + delta.y);
}

Vec2 UiRect::offsetMin() const {
  const Vec2 corner = rect().min();
  return anchoredPosition() +
         Vec2(stretches(Horizontal) ? marginLow_.x : corner.x, stretches(Vertical) ? marginLow_.y : corner.y);
}

void UiRect::setOffsets(Vec2 min, Vec2 max) {
  Vec2 position = anchoredPosition();
  for (const Axis axis : {Horizontal, Vertical}) {
    // Stretched, the position stays and the margins give way. Otherwise the size and position are
    // both derived: from 10 to 110 with a pivot of 0.5 is a size of 100 at position 60.
    if (stretches(axis)) {
      marginLow_[axis] = min[axis] - position[axis];
      marginHigh_[axis] = position[axis] - max[axis];
    } else {
      ownSize_[axis] = unstretchedSize_[axis] = max[axis] - min[axis];
      position[axis] = min[axis] + pivot_[axis] * unstretchedSize_[axis];
    }
  }
  setAnchoredPosition(position);
  refresh();
}

std::array<Vec3, 4> UiRect::worldCorners() const {
  const Vec2 low = rect().min();
  const Vec2 high = rect().max();
  const Transform& place = transform();
  return {place.toWorld({low, 0}), place.toWorld({low.x, high.y, 0}), place.toWorld({high, 0}),
          place.toWorld({high.x, low.y, 0})};
}

Rect UiRect::boundsIn(const UiRect& other) const {
  const Vec3 normal = other.transform().forward();
  // Each corner is dropped onto the other's plane along its normal. The corner may lie on either
  // side of that plane, which works because crossing also accepts points behind the ray's origin.
  return boundsOf(worldCorners(), [&](Vec3 corner) {
    return other.crossing({corner, normal}).value_or(Vec2());
  });
}

Rect UiRect::screenBounds() const {
  const Canvas* canvas = rootCanvas();
  return boundsOf(worldCorners(),
                  [&](Vec3 corner) { return canvas ? canvas->toScreen(corner) : Vec2(corner); });
}

Vec2 UiRect::toScreen(Vec2 localPoint) const {
  const Canvas* canvas = rootCanvas();
  const Vec3 point = transform().toWorld({localPoint, 0});
  return canvas ? canvas->toScreen(point) : Vec2(point);
}

std::optional<Vec2> UiRect::fromScreen(Vec2 screenPoint) const {
  const Canvas* canvas = rootCanvas();
  return canvas ? crossing(canvas->rayThrough(screenPoint)) : std::nullopt;
}

// Solves origin + x * right + y * up = a point of the ray, by Cramer's rule; the z scale may be zero.
std::optional<Vec2> UiRect::crossing(const Ray& worldRay) const {
  const Mat4& world = transform().worldMatrix();
  const Vec3 right = world[0];
  const Vec3 up = world[1];
  const Vec3 reach = worldRay.origin - Vec3(world[3]);
  const float volume = glm::dot(glm::cross(right, up), worldRay.direction);
  // Near zero when the ray runs along the plane, or when the x or y scale is zero. There is no
  // single point then, and the division would blow up.
  if (std::abs(volume) < 1e-14f) return std::nullopt;
  return Vec2(glm::dot(glm::cross(reach, up), worldRay.direction),
              glm::dot(glm::cross(right, reach), worldRay.direction)) /
         volume;
}

void UiRect::layOut() { layOutTree(transform()); }

}  // namespace mt
