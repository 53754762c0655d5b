#pragma once

#include <map>
#include <string>

namespace mt {

class MinigameBot;

// Good play of each minigame that the story has, by scene.
extern const std::map<std::string, void (*)(MinigameBot&)> storyMinigames;

}  // namespace mt
