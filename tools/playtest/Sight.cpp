/*
 * Finds where on the screen something is, and what can be read or reached there. Target::locate
 * checks a pixel or an object directly, but sends a name to locateByName, which collects matching
 * labels and objects as Candidates and takes the best. Objects count as on the screen when
 * screenPoint finds a point for them. The answers hold only for the moment of the call.
 */
#include "playtest/Sight.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

#include "engine/core/Object.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"

namespace mt {
namespace {

// Of several things that answer to a name, the one a player would mean compares highest.
struct Candidate {
  Candidate(const Object& object, Vec2 point, bool wholeName, bool label) : point(point) {
    const Object* hit = ui::hitAt(point);
    const Selectable* control = object.getInParents<Selectable>();
    const bool inFront = hit && object.transform().isUnder(hit->transform());
    const bool pressable =
        control && control->isInteractable() && hit && hit->getInParents<Selectable>() == control;
    // Arrays compare from the left, so a whole name beats a partial one even if only the latter
    // can be pressed. Where the pointer hits nothing, nothing covers the object, which counts as
    // in front.
    rank = {wholeName, pressable, inFront || !hit, label};
  }

  Vec2 point;
  std::array<bool, 4> rank;
};

std::string onOneLine(std::string_view text) { return replaceAll(trim(text), "\n", " "); }

std::optional<Vec2> screenPoint(const Object& object) {
  if (!object.active()) return {};
  if (const UiRect* rect = UiRect::of(object)) {
    // Only the part inside the window counts: a rect from -80 to 20 in a window that starts at 0
    // is seen from 0 to 20, and its point is 10, not -30.
    const Rect seen = rect->screenBounds().intersection(ui::windowOf(*rect));
    return seen.width >= 1 && seen.height >= 1 ? std::optional(seen.center()) : std::nullopt;
  }
  for (const Camera* camera : Camera::all()) {
    if (camera->targetTexture || !camera->sees(object.layer)) continue;
    const Vec3 point = camera->worldToScreen(object.transform().position());
    // A point behind the camera can still project into the picture, hence the test of z.
    if (point.z > 0 && camera->pixelRect().contains(point)) return point;
  }
  return {};
}

Vec2 locateByName(const std::string& name) {
  std::vector<Candidate> candidates;
  const std::string wanted = toLower(name);
  for (const ui::VisibleText& seen : ui::visibleTexts()) {
    const std::string text = toLower(onOneLine(seen.text));
    // A label may match in part and in any case: "play" finds "Play again", but ranks it below a
    // label that is just "Play".
    if (contains(text, wanted))
      candidates.emplace_back(seen.source->object(), seen.centre, text == wanted, true);
  }
  for (const Object* object : allObjects()) {
    if (!pathEndsWith(*object, name)) continue;
    if (const auto point = screenPoint(*object)) candidates.emplace_back(*object, *point, true, false);
  }
  if (candidates.empty()) throw Error("no label or object \"{}\" is on the screen", name);
  // Among equals the first one found wins.
  return std::ranges::max_element(candidates, {}, &Candidate::rank)->point;
}

}  // namespace

Vec2 Target::locate() const {
  if (const auto* name = std::get_if<std::string>(&what)) return locateByName(*name);
  if (const auto* pixel = std::get_if<Vec2>(&what)) {
    if (Rect::between({}, screen::size()).contains(*pixel)) return *pixel;
    throw Error("the point {}, {} is off the screen", pixel->x, pixel->y);
  }
  // The Target holds only a pointer, so the object must still be alive here.
  const Object& object = *std::get<Object*>(what);
  if (const auto point = screenPoint(object)) return *point;
  throw Error("{} is not on the screen", object.path());
}

std::vector<std::string> visibleTexts() {
  std::vector<std::string> lines;
  for (const ui::VisibleText& seen : ui::visibleTexts()) lines.push_back(onOneLine(seen.text));
  return lines;
}

std::vector<Vec2> reachableControls() {
  std::vector<Vec2> points;
  for (const Selectable* control : findAll<Selectable>()) {
    const auto point = screenPoint(control->object());
    if (point && control->isReachable()) points.push_back(*point);
  }
  return points;
}

std::optional<std::vector<Direction>> wayTo(const Object& goal) {
  if (!ui::selected()) return std::nullopt;
  // A breadth-first search: shorter ways leave the queue first, so the first to arrive has the
  // fewest arrows. If the goal is selected already, the way is empty, which is not the same as
  // nothing.
  std::deque<std::pair<Selectable*, std::vector<Direction>>> open{{ui::selected()->tryGet<Selectable>(), {}}};
  for (std::set<Selectable*> seen; !open.empty(); open.pop_front()) {
    const auto [control, way] = open.front();
    // Missing neighbours and controls met before are dropped here, which also ends the search
    // where the arrows run in circles.
    if (!control || !seen.insert(control).second) continue;
    if (&control->object() == &goal) return way;
    for (const Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
      open.emplace_back(control->findNeighbour(direction), way).second.push_back(direction);
    }
  }
  return std::nullopt;
}

}  // namespace mt
