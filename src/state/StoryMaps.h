#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "narrative/script/StoryScript.h"
#include "narrative/stage/StoryStage.h"

namespace mt {

class CameraView;
class Knot;

// What the words of a script stand for: the tables of a tool that imports one.
namespace Utils {

// An empty block at the script's end. It stays in place until the next is made.
StoryBlock& CreateBlock(StoryScript& script, std::string name);
// Makes a block for each knot, named after the knot's key, and gives those blocks.
OrderedMap<StoryBlock*> FillCreateBlockMap(StoryScript& script, const OrderedMap<Knot*>& knotMap);
OrderedMap<StoryBlock*> FillBlockMap(StoryScript& script);
OrderedMap<StoryVariable*> FillVariableMap(StoryFlowchart& flowchart);

// What the scene has, by object name.
OrderedMap<Ref<StoryCharacter>> FillCharacterMap();
OrderedMap<Ref<CameraView>> FillViewMap();
OrderedMap<Ref<Object>> FillStageDirectionMap();

OrderedMap<Facing> FillFacingMap();
OrderedMap<CompareOperator> FillConditionalMap();

}  // namespace Utils
}  // namespace mt
