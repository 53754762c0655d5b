#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace mt {

class StoryFlowchart;
struct StoryScript;

// Brings in the characters and places that a story names and its scene lacks, so that a story scene need not
// list them.
class StorySet : public Component {
 public:
  static void describe(Type<StorySet>& type);

  // As scene nodes. Throws ContentError at a line that names someone or somewhere unknown.
  std::vector<Value> missingObjects(const StoryScript& script) const;

  Ref<StoryFlowchart> flowchart;
  std::string castFolder;    // holds a template for each character
  std::string viewTemplate;  // its sprite is set to the place's picture
  std::string pictureFolder;
  float viewSpacing = 40;  // world units

 private:
  void onCreate() override;
};

}  // namespace mt
