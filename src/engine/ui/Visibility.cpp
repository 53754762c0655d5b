/*
 * Answers what a pointer would hit, whether something is covered, and which texts can be seen. Hit
 * questions go through frontmostAt, which sends a ray into each canvas layer and lets HitSearch
 * walk its tree from front to back. Visibility combines opacityOf, the product of the opacities up
 * the tree, with windowOf, the screen cut down by the masks above. Nothing is cached, so each
 * answer reflects the scene as it is at the call.
 */
#include <algorithm>
#include <ranges>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace mt::ui {
namespace {

constexpr float faintestText = 0.02f;  // opacity

// The front-to-back search for what a ray hits. It also ends at `stop`, hit or not.
struct HitSearch {
  const UiRect* in(const Transform& transform) const {
    // Tested before anything else, so `stop` comes back without its own elements or children being
    // asked. Getting it back means that no graphic in front caught the ray.
    if (stop && &stop->transform() == &transform) return stop;
    const UiRect* rect = UiRect::of(transform.object());
    const auto refuses = [this](const UiElement* element) {
      return element->enabled() && !element->admits(ray);
    };
    // One refusal shuts out the object and all below it. If `stop` is down there it counts as
    // reached, since the search could not get to it otherwise.
    if (rect && std::ranges::any_of(rect->elements(), refuses)) {
      return stop && stop->transform().isUnder(transform) ? stop : nullptr;
    }
    // The last child is in front of its siblings, and children are in front of their parent, whose
    // own graphics are asked only afterwards.
    for (const Transform* child : std::views::reverse(transform.children())) {
      if (!child->object().activeSelf()) continue;
      const Canvas* inner = Canvas::of(child->object());
      if (inner && (!inner->enabled() || inner->overrideSorting || !inner->takesPointer)) continue;
      if (const UiRect* hit = in(*child)) return hit;
    }
    const auto catches = [this](const UiElement* element) {
      return element->enabled() && element->catches(ray);
    };
    if (!rect || std::ranges::none_of(rect->elements(), catches)) return nullptr;
    // When collecting, a hit is noted and reported as a miss, so the callers carry on to what lies
    // behind.
    if (!all) return rect;
    all->push_back(&rect->object());
    return nullptr;
  }

  Ray ray;
  const UiRect* stop;
  std::vector<Object*>* all;  // when given, hits go here and the search goes on
};

const UiRect* frontmostAt(Vec2 point, const UiRect* stop = nullptr, std::vector<Object*>* all = nullptr) {
  for (const Canvas* layer : Canvas::layers()) {
    if (!layer->takesPointer || opacityOf(layer->rect()) <= 0) continue;
    if (const UiRect* hit = HitSearch{layer->rayThrough(point), stop, all}.in(layer->transform())) return hit;
  }
  return nullptr;
}

std::optional<Vec2> visibleCentre(const Text& text) {
  const UiRect& rect = text.rect();
  if (text.color.a * opacityOf(rect) < faintestText) return std::nullopt;
  const Rect bounds = text.boundsIn(rect.rect());
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  // All four corners are projected because a turned or tilted text may have its extremes at any of
  // them.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point = rect.toScreen(bounds.min() + corner * bounds.size());
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Rect seen = Rect::between(low, high).intersection(windowOf(rect));
  // Less than one pixel left in either direction counts as hidden.
  return seen.width >= 1 && seen.height >= 1 ? std::optional(seen.center()) : std::nullopt;
}

std::optional<Vec2> visibleCentre(const WorldText& text) {
  if (text.color.a < faintestText || text.transform().worldScale().y == 0) return std::nullopt;
  for (const Camera* camera : Camera::all()) {
    // A camera that draws into a texture does not put the text on the screen by itself.
    if (camera->targetTexture || !text.isShownBy(camera)) continue;
    const Vec3 point = camera->worldToScreen(text.worldCentre());
    // A z of zero or less is not in front of the camera, even if x and y fall inside its picture.
    if (point.z > 0 && camera->pixelRect().contains(point)) return point;
  }
  return std::nullopt;
}

template <class T>
void addIfVisible(const Object& object, std::vector<VisibleText>& texts) {
  T* text = object.tryGet<T>();
  if (!text || !text->running() || text->shownText().empty()) return;
  if (const std::optional<Vec2> centre = visibleCentre(*text))
    texts.push_back({text, text->shownText(), *centre});
}

}  // namespace

Ref<Object> hitAt(Vec2 point) {
  const UiRect* hit = frontmostAt(point);
  return hit ? &hit->object() : nullptr;
}

std::vector<Object*> hitsAt(Vec2 point) {
  std::vector<Object*> hits;
  frontmostAt(point, nullptr, &hits);
  return hits;
}

bool isCovered(const UiRect& rect) {
  const Rect bounds = rect.screenBounds();
  const Rect window = windowOf(rect);
  // The centre and four points a tenth in from the corners stand for the whole. For bounds from
  // 100 to 300 they lie at 120, 200 and 280. Each is then held one pixel inside the window, so
  // with a mask that starts at 150 the 120 becomes 151.
  for (const Vec2& sample : {Vec2(0.5f), Vec2(0.1f), Vec2(0.9f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.1f)}) {
    const Vec2 point =
        glm::min(glm::max(bounds.min() + sample * bounds.size(), window.min() + 1.f), window.max() - 1.f);
    const UiRect* hit = frontmostAt(point, &rect);
    // One point that nothing takes, or where the search gets through to `rect`, is enough to call
    // it uncovered.
    if (!hit || hit->transform().isUnder(rect.transform())) return false;
  }
  return true;
}

float opacityOf(const UiRect& rect) {
  if (!rect.object().active() || !rect.rootCanvas()) return 0;
  float opacity = 1;
  for (const UiRect* above = &rect; above; above = above->parent()) {
    const Canvas* canvas = Canvas::of(above->object());
    if (canvas && !canvas->enabled()) return 0;
    // Disabled elements count as 1. Two nested groups at 0.5 leave 0.25.
    for (const UiElement* element : above->elements()) opacity *= element->enabled() ? element->opacity() : 1;
  }
  return opacity;
}

Rect windowOf(const UiRect& rect) {
  Rect window = Rect::between({}, screen::size());
  // Starts at the parent, as a mask clips what is below it and not its own rectangle.
  for (const UiRect* above = rect.parent(); above; above = above->parent()) {
    for (const UiElement* element : above->elements()) {
      if (element->enabled() && element->clipsChildren()) window = window.intersection(above->screenBounds());
    }
    const Canvas* canvas = Canvas::of(above->object());
    // Masks further up do not reach into a canvas with its own sorting. Those on the canvas's own
    // object have been applied by now.
    if (canvas && canvas->overrideSorting) break;
  }
  return window;
}

std::vector<VisibleText> visibleTexts() {
  std::vector<VisibleText> texts;
  for (const Object* object : allObjects()) {
    addIfVisible<Text>(*object, texts);
    addIfVisible<WorldText>(*object, texts);
  }
  return texts;
}

}  // namespace mt::ui
