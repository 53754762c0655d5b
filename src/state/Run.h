#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace mt {

class DateHistory;
class GameState;
class Texture;
struct Bitmap;
struct DateInfo;
struct Ririrod;

// The parts of the run in play, for code that uses a few of them. The whole record, GameState.h, changes with
// every field that a save gains, and all that see it are built again.
namespace currentRun {

// A new run with a name and a dad, that no scene has seen yet, in place of the one in play.
void start(const std::string& firstName, const std::string& lastName, const Ririrod& dad);
// Empties the run in play where it stands, as before anybody was named.
void clear();
GameState& record();
std::shared_ptr<GameState> copy();  // that shares nothing with it
bool unstarted();

std::string& playerName();
Ririrod& dad();                       // the player's
std::shared_ptr<Texture> portrait();  // null, with an error, when there is none or it is damaged
void setPortrait(const Bitmap& picture);
std::vector<std::uint8_t>& portraitFile();  // empty until the creator has made one
std::shared_ptr<Texture> thumbnail();       // of the last save
std::string& scene();                       // where a continued run goes back to
std::shared_ptr<DateInfo>& date();          // the current one; null between dates
DateHistory& dates();
OrderedMap<std::string>& texts();     // the story's text variables
int number(const std::string& name);  // a story's whole number, stored as 0 when it was not there
void setNumber(const std::string& name, int value);
int visits(const std::string& scene);  // how often it has been left
void setVisits(const std::string& scene, int visits);
bool autoSaved();

// Pushes the kept variables into the scene's story.
void pushVariables();
// Works out each dad's share of the points.
void tallyPercentages();
// Swipes to the run's scene and resume point.
void resume();

}  // namespace currentRun
}  // namespace mt
