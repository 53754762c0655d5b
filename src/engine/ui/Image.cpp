/*
 * Draws a texture, or else a sprite, fitted and partly filled within its rectangle. paint draws
 * the shadow first and the picture over it, both through paintIn, which adds a sliced sprite, a
 * plain rectangle or the triangles of a pie. drawingIn places the whole picture by its fit, and
 * filledPartOf cuts the box down for straight fills. Texture coordinates are measured over the
 * whole picture, so that a cut crops it and does not squeeze it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace mt {
namespace {

using Polygon = std::vector<Vec2>;

// The part of a convex polygon on the side of a line that `inward` points to.
Polygon cut(const Polygon& polygon, Vec2 through, Vec2 inward) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = glm::dot(from - through, inward);
    const float toDepth = glm::dot(to - through, inward);
    if (fromDepth >= 0) kept.push_back(from);
    // Only for sides that truly cross the line: depths of 3 and -1 put the new corner three
    // quarters along. A corner on the line gives a product of zero and is not added twice.
    if (fromDepth * toDepth < 0) kept.push_back(lerp(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

// The triangles of a slice of pie, cut from `area`. `side` is 1 to turn clockwise from the top, else -1.
Polygon pieSlice(const Rect& area, Vec2 centre, float turns, float side) {
  const Polygon whole{area.min(), {area.max().x, area.y}, area.max(), {area.x, area.max().y}};
  const float angle = turns * 2 * pi;
  // Square to the slice's moving edge, pointing back over the part already swept. For a quarter
  // turn clockwise the edge points right and this points up, which leaves the top right quarter.
  const Vec2 behindTheEdge(-side * std::cos(angle), std::sin(angle));
  const Polygon firstHalf = cut(whole, centre, {side, 0});
  // `cut` needs convex shapes, and a slice of more than half a turn is not convex, so each half is
  // cut by itself. Three quarters is the whole first half plus a quarter of the other.
  std::vector<Polygon> pieces{turns < 0.5f ? cut(firstHalf, centre, behindTheEdge) : firstHalf};
  if (turns > 0.5f) pieces.push_back(cut(cut(whole, centre, {-side, 0}), centre, behindTheEdge));

  Polygon triangles;
  for (const Polygon& piece : pieces) {
    for (std::size_t i = 2; i < piece.size(); ++i)
      triangles.insert(triangles.end(), {piece[0], piece[i - 1], piece[i]});
  }
  return triangles;
}

}  // namespace

REGISTER_COMPONENT(Image);

EnumNames namesOf(Image::Fit) {
  using enum Image::Fit;
  return {{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}, {"tile", Tile}};
}

EnumNames namesOf(Image::FillFrom) {
  using enum Image::FillFrom;
  return {{"left", Left}, {"right", Right},         {"bottom", Bottom},
          {"top", Top},   {"clockwise", Clockwise}, {"anticlockwise", Anticlockwise}};
}

void Image::describe(Type<Image>& type) {
  type.inherit<Graphic>()
      .field("sprite", &Image::sprite)
      .field("texture", &Image::texture)
      .field("fit", &Image::fit)
      .field("detailScale", &Image::detailScale)
      .field("fill", &Image::fill)
      .field("fillFrom", &Image::fillFrom)
      .field("shadow", &Image::shadow)
      .field("shadowColor", &Image::shadowColor);
}

Vec2 Image::nativeSize() const {
  if (texture) return {texture->width(), texture->height()};
  // With neither picture the rectangle's own size is used, so a plain colour fills it under
  // contain and cover as well.
  return sprite ? sprite->size : rect().size();
}

bool Image::isSliced() const { return !texture && sprite && sprite->isSliced() && fit == Fit::Stretch; }

// Corners that do not fit shrink evenly, so that a pill keeps its round ends at any size.
float Image::borderScaleIn(Vec2 size) const {
  // Needs a sprite, so callers check isSliced first. Borders of 20 and 20 in a width of 30 give
  // 0.75, and corners of 15.
  const Vec4 border = sprite->border;
  const Vec2 room = size / glm::max(Vec2(border.x + border.z, border.y + border.w), Vec2(1));
  return std::min({detailScale, room.x, room.y});
}

float Image::cornerRadius() const { return isSliced() ? sprite->border.x * borderScaleIn(rect().size()) : 0; }

Rect Image::drawingIn(const Rect& box) const {
  if (fit == Fit::Stretch) return box;
  // This is a single tile in the lower left corner; paintIn covers the box by letting the
  // coordinates run past 1.
  if (fit == Fit::Tile) return Rect::between(box.min(), box.min() + nativeSize() * detailScale);
  // A 100x100 picture in a 200x100 box has scales of 2 and 1: contain makes it 100x100, cover
  // 200x200. The pivot shares out the spare room, which is negative for cover.
  const Vec2 scale = box.size() / nativeSize();
  const Vec2 size =
      nativeSize() * (fit == Fit::Contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
  const Vec2 corner = box.min() + (box.size() - size) * rect().pivot();
  return Rect::between(corner, corner + size);
}

Rect Image::filledPartOf(const Rect& box) const {
  // Filled by a quarter from the left, a box 200 wide loses 150 on its right. Round fills match
  // none of the four sides and keep the whole box.
  const Vec2 empty = box.size() * (1 - clamp01(fill));
  return Edges{fillFrom == FillFrom::Right ? empty.x : 0, fillFrom == FillFrom::Top ? empty.y : 0,
               fillFrom == FillFrom::Left ? empty.x : 0, fillFrom == FillFrom::Bottom ? empty.y : 0}
      .inside(box);
}

void Image::paint(const Brush& brush, Color tint) const {
  const Rect box = rect().rect();
  if (fill <= 0 || box.width <= 0 || box.height <= 0) return;
  // `sink` brings the shadow closer: a shadow of 6 with a sink of 2 falls 4 below, and from 6 on
  // it is gone.
  if (shadow > std::max(brush.sink, 0.f)) {
    const Rect fallen{box.x, box.y - shadow + brush.sink, box.width, box.height};
    // It fades sooner than the picture, which it would otherwise show through.
    paintIn(brush.list, fallen, shadowColor.withAlpha(shadowColor.a * tint.a * tint.a * tint.a));
  }
  paintIn(brush.list, box, tint);
}

void Image::paintIn(DrawList& list, const Rect& box, Color tint) const {
  if (isSliced()) {
    // A sliced sprite is redrawn in the smaller part instead of being cropped, so a half-full bar
    // keeps both its ends.
    const Rect part = filledPartOf(box);
    return list.addSlicedSprite(*sprite, part, borderScaleIn(part.size()), tint, material.get());
  }
  const Rect drawing = drawingIn(box);
  const Rect picture = sprite && !texture ? sprite->pictureIn(drawing) : drawing;
  // Tiles are not limited to `drawing`, which is just one of them. For the other fits the
  // intersection with the box crops what cover leaves outside.
  const Rect area =
      fit == Fit::Tile ? filledPartOf(box) : filledPartOf(box.intersection(drawing)).intersection(picture);
  if (area.width <= 0 || area.height <= 0) return;

  Texture* shown = texture ? texture.get() : sprite ? sprite->texture.get() : nullptr;
  // Over an area three tiles wide the coordinates run from 0 to 3, which needs a repeating
  // texture.
  if (shown && fit == Fit::Tile) shown->repeats = true;
  const Paint paint{shown, material.get()};
  const auto uvAt = [&picture](Vec2 point) { return (point - picture.min()) / picture.size(); };
  if (fill >= 1 || (fillFrom != FillFrom::Clockwise && fillFrom != FillFrom::Anticlockwise)) {
    return list.addRect(area, tint, paint, Rect::between(uvAt(area.min()), uvAt(area.max())));
  }

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // Turns about the middle of the whole drawing, so that cropping does not move the centre of the
  // pie.
  for (const Vec2& point : pieSlice(area, drawing.center(), fill, fillFrom == FillFrom::Clockwise ? 1 : -1)) {
    indices.push_back(std::uint32_t(vertices.size()));
    vertices.push_back({{point, 0}, uvAt(point), Pixel::from(tint)});
  }
  list.addTriangles(vertices, indices, paint);
}

}  // namespace mt
