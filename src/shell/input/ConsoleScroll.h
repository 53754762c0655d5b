#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace mt {

class ScrollView;
class Selectable;

// Lets either stick scroll the ScrollView on its object: for pages that have nothing to select.
class ConsoleScroll : public Component {
 public:
  static void describe(Type<ConsoleScroll>& type);

  float ScrollSpeedModifier = 0.02f;  // of the whole range, each frame

 private:
  void onUpdate() override;
};

// Steps a list that shows six equal rows along with the selection, in place of its ScrollView's own glide.
class ConsoleAutoScroll : public Component {
 public:
  static void describe(Type<ConsoleAutoScroll>& type);
  void GetElements();  // after the rows have changed

 private:
  void onCreate() override;
  void onStart() override { GetElements(); }
  void onEnable() override { GetElements(); }
  void onUpdate() override;
  void stepTowards(const Selectable& element);

  Ref<ScrollView> scrollRect;
  std::vector<Ref<Selectable>> uiElements;
};

}  // namespace mt
