/*
 * Gives access to parts of the run that MainGameController holds, so that callers can do without
 * the full record. Nearly everything goes through record(), which looks the run up anew on each
 * call and so follows a run that was started or loaded in the meantime. References handed out here
 * point into that record and must not be kept across such a swap.
 */
#include "state/Run.h"

#include "state/MainGameController.h"
#include "state/records/GameState.h"

namespace mt::currentRun {

// Puts a new object in place; whoever still shares the old one keeps the old run unchanged.
void start(const std::string& firstName, const std::string& lastName, const Ririrod& dad) {
  MainGameController::Instance()->currentGameState = std::make_shared<GameState>(firstName, lastName, dad);
}
// Assigns into the same object, so all who share the run see it emptied.
void clear() { record() = GameState(); }
GameState& record() { return *MainGameController::Instance()->currentGameState; }

std::shared_ptr<GameState> copy() { return record().clone(); }
bool unstarted() { return record().unstarted(); }
std::string& playerName() { return record().playerName; }
Ririrod& dad() { return record().ririrod; }
std::shared_ptr<Texture> portrait() { return record().ririrodTexture(); }
void setPortrait(const Bitmap& picture) { record().setPortrait(picture); }
std::vector<std::uint8_t>& portraitFile() { return record().ririrodBytes; }
std::shared_ptr<Texture> thumbnail() { return record().thumbnailTexture(); }
std::string& scene() { return record().currentScene; }
// This is the run's own pointer, so assigning to it starts or clears the current date for the
// controller's listeners too.
std::shared_ptr<DateInfo>& date() { return record().currentDadDate; }
DateHistory& dates() { return record().dateHistory; }
OrderedMap<std::string>& texts() { return record().stringBrackleVars; }
int number(const std::string& name) { return record().GetBrackleIntVar(name); }
void setNumber(const std::string& name, int value) { record().SetBrackleVar(name, value); }
int visits(const std::string& scene) { return record().GetSceneVisited(scene); }
void setVisits(const std::string& scene, int visits) { record().SetSceneVisited(scene, visits); }
bool autoSaved() { return record().autoSave; }

void pushVariables() { record().SetVarState(); }
void tallyPercentages() { record().SetPercentagePoints(); }
void resume() { record().LoadGame(); }

}  // namespace mt::currentRun
