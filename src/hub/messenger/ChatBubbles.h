#pragma once

#include <string>

#include "engine/core/Sequence.h"
#include "engine/scene/Resources.h"

// What the phone in a date and the hub's messenger have in common.
namespace mt {

class Object;
class ScrollView;
class Sprite;
class Transform;

// A sender's picture.
struct DadIcon {
  static void describe(Type<DadIcon>& type);

  std::string name;
  Asset<Sprite> icon;
};

// The first entry whose name, in lower case, is `lowerCaseName`; an empty one when there is none.
DadIcon findIcon(const std::vector<DadIcon>& icons, std::string_view lowerCaseName);

// Writes `markup` on the first label in `object`, shown or not.
void setLabel(Object& object, const std::string& markup);

// Goes to the newest line, once this frame's layout has made room for it.
Sequence ScrollEOF(Ref<ScrollView> scrollView);

}  // namespace mt
