#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace mt {

// Words in a UiRect; TextBlock has the fields. It starts in ink, and lets pointers through.
class Text : public Graphic, public TextBlock {
 public:
  static void describe(Type<Text>& type);
  Text();

  float preferredHeight() const { return heightAt(rect().width()); }
  bool fits() const { return fitsIn(rect().size()); }
  int fittingCharacters() const { return charactersFittingIn(rect().size()); }

  std::optional<Extent> measure(Axis axis) const override;
  void paint(const Brush& brush, Color tint) const override;
};

}  // namespace mt
