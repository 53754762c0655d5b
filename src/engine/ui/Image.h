#pragma once

#include "engine/ui/Graphic.h"

namespace mt {

class Sprite;
class Texture;

// A sprite, a texture or a plain rectangle. A sprite with borders is sliced.
class Image : public Graphic {
 public:
  // Contain and cover keep the picture's shape; cover crops it.
  enum class Fit { Stretch, Contain, Cover, Tile };
  // The two turning ones start at the top.
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
  friend EnumNames namesOf(Fit);
  friend EnumNames namesOf(FillFrom);

  static void describe(Type<Image>& type);

  Vec2 nativeSize() const;
  float cornerRadius() const;  // of a sliced sprite, as it is drawn
  void paint(const Brush& brush, Color tint) const override;

  Asset<Sprite> sprite;
  Asset<Texture> texture;  // shown in place of the sprite: a camera's picture, say
  Fit fit = Fit::Stretch;
  float detailScale = 1;  // of a sliced sprite's corners, or of tiles
  float fill = 1;         // the part that is shown
  FillFrom fillFrom = FillFrom::Left;
  float shadow = 0;  // how far below it its hard shadow falls
  Color shadowColor = colors::ink.withAlpha(0.35f);

 private:
  bool isSliced() const;
  float borderScaleIn(Vec2 size) const;
  Rect drawingIn(const Rect& box) const;
  Rect filledPartOf(const Rect& box) const;
  void paintIn(DrawList& list, const Rect& box, Color tint) const;
};

}  // namespace mt
