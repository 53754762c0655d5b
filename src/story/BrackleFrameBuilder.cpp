#include "engine/Engine.h"
#include "narrative/StoryFlowchart.h"

namespace mt {
namespace {

// Marks the object that frames a story, and names its flowchart.
struct BrackleFrameBuilder : Component {
  static void describe(Type<BrackleFrameBuilder>& type) {
    type.field("flowchart", &BrackleFrameBuilder::flowchart);
  }

  Ref<StoryFlowchart> flowchart;
};
REGISTER_COMPONENT(BrackleFrameBuilder);

}  // namespace
}  // namespace mt
