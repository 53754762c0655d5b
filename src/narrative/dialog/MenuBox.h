#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

class Button;
class Image;
class Selectable;
class StoryFlowchart;

// The box of choices. Its buttons are placed in the scene, and filled in order.
class MenuBox : public Component {
 public:
  static void describe(Type<MenuBox>& type);
  // The one last made active, or else the scene's first; its object may be switched off. Null without any.
  static Ref<MenuBox> active();
  static bool offersChoice();
  void makeActive();

  // Throws Error when every button is taken.
  void AddOption(const std::string& text, StoryFlowchart& flowchart, const std::string& targetBlock);
  void Clear();
  void SelectDefaultSelectable();
  int DisplayedOptionsCount() const { return int(targets_.size()); }
  // The block that each option on offer starts.
  const std::vector<std::string>& targets() const { return targets_; }
  const std::vector<Ref<Button>>& buttons() const { return buttons_; }

  Ref<Selectable> DefaultSelectable;  // for touch and mouse
  Ref<Selectable> ConsoleSelectable;  // for keys and controllers

 private:
  void onCreate() override;
  void choose(StoryFlowchart& flowchart, const std::string& targetBlock);

  std::vector<Ref<Button>> buttons_;
  Ref<Image> background_;
  std::vector<std::string> targets_;
};

}  // namespace mt
