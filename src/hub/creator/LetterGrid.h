#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

struct Template;
class Text;
class TextField;

// Keys on the screen, for players who have no others. They write in the field that was selected last, whose
// child "Current" is shown. The letters come ahead of the children that the scene gives it.
class LetterGrid : public Component {
 public:
  static void describe(Type<LetterGrid>& type);

  void Write(const std::string& text);
  void Erase();
  // Turns the next letter to the other case. A word starts with a capital by itself.
  void Shift() { shifted_ = !shifted_; }

 private:
  void onCreate() override;
  void onUpdate() override;

  std::string inCase(const std::string& text) const;

  std::string letters;
  Asset<Template> keyTemplate;
  std::vector<Ref<TextField>> fields;

  Ref<TextField> field_;
  std::vector<Ref<Text>> labels_;
  bool shifted_ = false;
};

}  // namespace mt
