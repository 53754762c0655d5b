/*
 * Maps a scene name to the function that plays that scene, so a caller can pick the right bot
 * without knowing the games.
 */
#include "support/bots/StoryMinigames.h"

#include "support/bots/FishingBot.h"
#include "support/bots/GargoyleBot.h"
#include "support/bots/GolfBot.h"
#include "support/bots/PenguinsBot.h"
#include "support/bots/PianoBot.h"
#include "support/bots/RaceBot.h"
#include "support/bots/RadioBot.h"
#include "support/bots/SkeeballBot.h"
#include "support/bots/TileBot.h"
#include "support/bots/WhittlingBot.h"

namespace mt {

// Built during static initialisation, so initialisers of globals in other source files must not
// rely on it being filled.
const std::map<std::string, void (*)(MinigameBot&)> storyMinigames = {
    {"Fishing", playFishing},   {"Game1", playCrowd},       {"Gargoyle", playGargoyle},
    {"Piano", playPiano},       {"Radio", playRadio},       {"VudivRunning", playRace},
    {"Golf", playGolf},         {"Penguins", playPenguins}, {"Whittling", playWhittling},
    {"Skeeball", playSkeeball},
};

}  // namespace mt
