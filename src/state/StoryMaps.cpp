/*
 * Builds lookup tables from names to story blocks, variables, scene objects and fixed script
 * words. Each call makes a new table, which does not follow later changes. The block and variable
 * tables hold plain pointers into the script or flowchart passed in, which must outlive them.
 */
#include "state/StoryMaps.h"

#include "engine/Engine.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/stage/CameraView.h"
#include "narrative/stage/StoryCharacter.h"
#include "shell/developer/Knot.h"

namespace mt::Utils {
namespace {

template <class T>
OrderedMap<Ref<T>> allByName() {
  OrderedMap<Ref<T>> found;
  // When two objects share a name, the one found last wins.
  for (T* component : findAll<T>()) found[component->name()] = component;
  return found;
}

}  // namespace

StoryBlock& CreateBlock(StoryScript& script, std::string name) {
  return script.blocks.emplace_back(StoryBlock{.name = std::move(name)});
}

OrderedMap<StoryBlock*> FillCreateBlockMap(StoryScript& script, const OrderedMap<Knot*>& knotMap) {
  // With 3 blocks present and 5 knots, room is made for 8 at once, so the pointers gathered below
  // stay good. Pointers to blocks taken before this call may not survive it.
  script.blocks.reserve(script.blocks.size() + knotMap.size());  // so that none moves when the next is made
  OrderedMap<StoryBlock*> made;
  // The table goes by the knot's own key, not by its name in knotMap.
  for (const auto& [name, knot] : knotMap) made[knot->key] = &CreateBlock(script, knot->key);
  return made;
}

OrderedMap<StoryBlock*> FillBlockMap(StoryScript& script) {
  OrderedMap<StoryBlock*> blocks;
  for (StoryBlock& block : script.blocks) blocks[block.name] = &block;
  return blocks;
}

OrderedMap<StoryVariable*> FillVariableMap(StoryFlowchart& flowchart) {
  OrderedMap<StoryVariable*> variables;
  for (auto& [key, variable] : flowchart.variables()) variables[key] = &variable;
  return variables;
}

OrderedMap<Ref<StoryCharacter>> FillCharacterMap() { return allByName<StoryCharacter>(); }

OrderedMap<Ref<CameraView>> FillViewMap() { return allByName<CameraView>(); }

OrderedMap<Ref<Object>> FillStageDirectionMap() {
  OrderedMap<Ref<Object>> positions;
  // Without a stage the table is simply empty.
  if (const Ref<StoryStage> stage = findFirst<StoryStage>()) {
    for (Object* position : stage->positions->children()) positions[position->name] = position;
  }
  return positions;
}

OrderedMap<Facing> FillFacingMap() {
  using enum Facing;
  // Only these spellings are known; "LEFT", for example, has no entry.
  return {{"Left", Left}, {"left", Left}, {"L", Left},    {"<", Left},    {"Right", Right}, {"right", Right},
          {"R", Right},   {">", Right},   {"None", None}, {"none", None}, {"N", None}};
}

OrderedMap<CompareOperator> FillConditionalMap() { return Condition::signs(); }

}  // namespace mt::Utils
