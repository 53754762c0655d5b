/*
 * Builds drawings from cooked PNG files, or from textures and bitmaps already at hand. Loading
 * reads just the PNG header, for the size and the sprite facts, and leaves the decoding to the
 * texture.
 */
#include "engine/render/Sprite.h"

#include <sstream>

#include "engine/render/Png.h"

namespace mt {

Asset<Sprite> Sprite::load(const ResourceFile& file) {
  const PngHeader header = readPngHeader(file.path);
  auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(file.path, header.width, header.height));
  sprite->texture->name = file.name;
  if (header.sprite.empty()) return sprite;

  std::istringstream facts(header.sprite);
  float scale = 0;
  Vec2 corner;
  Vec4& border = sprite->border;
  facts >> sprite->size.x >> sprite->size.y >> scale >> corner.x >> corner.y >> border.x >> border.y >>
      border.z >> border.w >> sprite->pivot.x >> sprite->pivot.y;
  const Vec2 pixels = sprite->size * scale;
  if (!facts || pixels.x <= 0 || pixels.y <= 0) throw Error("{}: its sprite chunk is damaged", file.label);
  // With size 100x50, scale 2, corner (20, 10) and a 160x80 texture, the drawing is 200x100 pixels
  // and the texture covers 0.1 to 0.9 of it both ways.
  sprite->picture = Rect::between(corner / pixels, (corner + Vec2(header.width, header.height)) / pixels);
  return sprite;
}

Sprite::Sprite(Asset<Texture> whole) : texture(std::move(whole)), size(texture->width(), texture->height()) {}

Sprite::Sprite(Bitmap bitmap) : Sprite(std::make_shared<Texture>(std::move(bitmap))) {}

Rect Sprite::pictureIn(const Rect& rect) const {
  return Rect::between(rect.min() + picture.min() * rect.size(), rect.min() + picture.max() * rect.size());
}

}  // namespace mt
