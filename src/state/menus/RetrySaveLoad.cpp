/*
 * Asks the player to retry when the global save could not be read or written. EnableMenu only
 * notes the request and sets the text; onUpdate opens the prompt once it is not closing, and
 * StartRetry repeats whichever of the two operations was noted last.
 */
#include "state/menus/RetrySaveLoad.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "shell/menus/ModalMenu.h"
#include "state/MainGameController.h"

namespace mt {
namespace {

constexpr const char* LoadFailMessage =
    "Global Save failed to load, would you like to retry? "
    "(Note: not properly loading your Global Save may cause you to lose progress)";
constexpr const char* SaveFailMessage =
    "Global Save failed to save, would you like to retry? "
    "(Note: not properly saving Global Save may cause you to lose progress)";

}  // namespace

REGISTER_COMPONENT(RetrySaveLoad);

void RetrySaveLoad::describe(Type<RetrySaveLoad>& type) {
  type.field("Label", &RetrySaveLoad::Label, required)
      .field("Menu", &RetrySaveLoad::Menu, required)
      .method("StartRetry", &RetrySaveLoad::StartRetry);
}

void RetrySaveLoad::EnableMenu(bool load) {
  Activate = true;
  loadMode = load;
  Label->text = load ? LoadFailMessage : SaveFailMessage;
}

void RetrySaveLoad::onUpdate() {
  // A retry that fails does so while the prompt fades out, and must bring it back.
  if (!Activate || Menu->isClosing()) return;
  // Cleared before the check below, so a request that comes while the prompt is open is used up
  // and does not open it again later. Its text and mode have already taken effect.
  Activate = false;
  if (Menu->isOpen()) return log::info("Retry savedata menu was already active");
  log::info("Enabling retry savedata menu");
  Menu->ToggleMenu();
}

void RetrySaveLoad::StartRetry() {
  MainGameController& game = *MainGameController::Instance();
  loadMode ? game.LoadGlobalSave() : game.SaveGlobalSave();
}

}  // namespace mt
