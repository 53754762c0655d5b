#pragma once

#include "narrative/script/StoryScript.h"

namespace mt {

// Throws ContentError at the first fault. `declared` are the variables that the story starts with.
Asset<StoryScript> parseStory(std::string_view text, const std::string& label, StoryVariables declared);

}  // namespace mt
