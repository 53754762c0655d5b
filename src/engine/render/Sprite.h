#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace mt {

// A drawing. Its units are pixels of the 1920x1080 layout, whatever resolution it was cooked at.
class Sprite : public Resource {
 public:
  static constexpr float unitsPerWorldUnit = 100;
  static constexpr std::string_view folder = resources::cooked;
  static Asset<Sprite> load(const ResourceFile& file);

  // The whole texture, at one unit a pixel.
  explicit Sprite(Asset<Texture> texture);
  explicit Sprite(Bitmap bitmap);

  bool isSliced() const { return border != Vec4(0); }
  // Where the texture goes when the whole drawing fills `rect`.
  Rect pictureIn(const Rect& rect) const;

  Asset<Texture> texture;
  Vec2 size;                 // trimmed margins included
  Rect picture{0, 0, 1, 1};  // the part that the texture covers, in fractions of the size
  Vec4 border;               // left, bottom, right, top
  Vec2 pivot{0.5f, 0.5f};    // in fractions of the size
};

}  // namespace mt
