/*
 * Runs the screen where a dad is put together, named and saved. Tabs open part pickers, the text
 * fields feed dadName and dadLastName, and BuildRirirod turns parts, clothes and names into one
 * record. SaveMeZidod either offers the cult ending or starts CreateThumbnail, which takes the
 * portrait, covers the screen, fills the run, saves and loads the next scene. The saving_ flag
 * keeps a second save and the Cancel button out meanwhile. A rebuild, marked by a flag in the run,
 * begins with the run's existing dad and ends at the title scene.
 */
#include "hub/creator/BuildADadController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "hub/creator/BuildADadSubTabs.h"
#include "hub/creator/BuilderToggles.h"
#include "hub/creator/PartPicker.h"
#include "shell/TransitionManager.h"
#include "shell/menus/ModalMenu.h"
#include "state/MainGameController.h"
#include "state/Utils.h"
#include "state/records/DateHistory.h"
#include "state/records/GameState.h"
#include "state/records/GlobalSave.h"
#include "state/rig/Rig.h"

namespace mt {
namespace {

constexpr const char* rebuildKey = "RebuildADad";
constexpr float coverTime = 0.4f;  // seconds
constexpr float savePause = 1.5f;  // seconds, before the save and again after it
constexpr float spoopyVolume = 0.7f;

struct RequiredStyle {
  const char* partType;
  const char* key;
};

constexpr RequiredStyle hiddenStyles[] = {{"bod", "slim parka"}, {"hair", "fluffed"},  {"eyes", "zelk"},
                                          {"nose", "bulby"},     {"mouth", "smirky"},  {"brows", "furrow"},
                                          {"glasses", "bifoc"},  {"facial hair", "no"}};

// Capitals aside.
bool resemblesHiddenName(std::string_view firstName, std::string_view lastName) {
  const std::string first = toLower(firstName);
  return (first == "barty" || first == "elroy") && toLower(lastName) == "gorrick";
}

// Looked up on every call, because fillRun may replace the state; a reference held across that
// could outlive its object. There must be a controller with a current state.
GameState& run() { return *MainGameController::Instance()->currentGameState; }

bool isRebuilding() {
  const std::string* flag = run().stringBrackleVars.find(rebuildKey);
  return flag && *flag == "True";
}

bool hasPlayed(const std::string& list, std::string_view scene) {
  const DateHistory& history = MainGameController::Instance()->GlobalSave().AllDadDateHistory;
  // A list that is not in the history counts as not played.
  const DateHistory::Dates* dates = history.DadDateMap.find(list);
  return dates && std::ranges::any_of(*dates, [&](const auto& date) { return date->sceneName == scene; });
}

// As wide as it is high: between clear bands, or cut at both sides.
Bitmap squared(const Bitmap& picture) {
  Bitmap square(picture.height, picture.height);
  // Where the picture's left edge falls in the square. At 60 by 100 it is 20, so columns 20 to 79
  // are filled. At 200 by 100 it is -50, so the loop starts at 0 and reads the picture's columns
  // 50 to 149.
  const int left = picture.height / 2 - picture.width / 2;
  for (int y = 0; y < square.height; ++y) {
    for (int x = std::max(left, 0); x < std::min(left + picture.width, square.width); ++x) {
      square.at(x, y) = picture.at(x - left, y);
    }
  }
  return square;
}

}  // namespace

REGISTER_COMPONENT(BuildADadController);

void BuildADadController::describe(Type<BuildADadController>& type) {
  using Self = BuildADadController;
  type.field("canvasAnimator", &Self::canvasAnimator, required)
      .field("parts", &Self::parts, required)
      .field("clothes", &Self::clothes, required)
      .field("DadFace", &Self::DadFace, required)
      .field("nextButton", &Self::nextButton, required)
      .field("DefaultSelectable", &Self::DefaultSelectable, required)
      .field("ConsoleSelectable", &Self::ConsoleSelectable, required)
      .field("dadNameInput", &Self::dadNameInput, required)
      .field("dadLastNameInput", &Self::dadLastNameInput, required)
      .field("subTabs", &Self::subTabs, required)
      .field("spoopy", &Self::spoopy)
      .field("cultEndingPrompt", &Self::cultEndingPrompt, required)
      .field("lastTab", &Self::lastTab)
      .field("dadName", &Self::dadName)
      .field("dadLastName", &Self::dadLastName)
      .field("itsBarty", &Self::itsBarty)
      .method("ChangeName", &Self::ChangeName)
      .method("ChangeLastName", &Self::ChangeLastName)
      .method("NameThatDad", &Self::NameThatDad)
      .method("BackToEditor", &Self::BackToEditor)
      .method("SelectLastTab", &Self::SelectLastTab)
      .method("SaveMeZidod", &Self::SaveMeZidod)
      .method("StartCultEnding", &Self::StartCultEnding)
      .method("SaveDadAndContinue", &Self::SaveDadAndContinue);
}

void BuildADadController::onCreate() {
  PlayerPrefResizer::onCreate();
  dressRig();
}

// A rebuild starts from the dad that the run has.
void BuildADadController::dressRig() {
  // Every part first takes its preset style; a rebuild then dresses the rig over that. Without a
  // stored record the presets stay.
  for (const Ref<Part>& part : parts) {
    part->SetStyle(part->styleIndex);
    part->RefreshMaterial();
  }
  if (!isRebuilding() || run().ririrodBytes.empty()) return;
  applyToRig(run().ririrod, *clothes->object().parent());
  // The member is assigned before setText runs, so a listener on the field finds it up to date.
  // The first name goes first because ChangeLastName checks both.
  dadNameInput->setText(dadName = run().playerName);
  dadLastNameInput->setText(dadLastName = run().playerLastName);
}

void BuildADadController::onStart() {
  screenshotFrame = findObject("ScreenShotFrame");
  // Stays off except while SaveRirirodToBytes takes the portrait.
  screenshotFrame->setActive(false);
  (input::usingKeys() ? ConsoleSelectable : DefaultSelectable)->select();
  log::info("Can do cult ending? {}", CanDoCultEnding());
}

void BuildADadController::onUpdate() {
  const Ref<Object> selected = ui::selected();
  // Remembered on every frame, since the selection moves on into the picker and Cancel has to find
  // the way back to the tab.
  if (selected && selected->tryGet<PartSectionTab>()) lastTab = selected->get<Selectable>();
  // The press is consumed only after these checks, so an open menu still gets to see it.
  if (!input::buttonUp("Cancel") || saving_ || ModalMenu::openCount() > 0) return;
  input::consume("Cancel");
  Cancel();
}

void BuildADadController::Cancel() {
  // In the editor Cancel returns to the last tab. On the name screen it goes back to the editor,
  // with the button that led on selected.
  if (!canvasAnimator->inState(nameScreen)) return SelectLastTab();
  BackToEditor();
  nextButton->select();
}

void BuildADadController::SelectLastTab() {
  if (lastTab) lastTab->select();
}

void BuildADadController::NameThatDad() { canvasAnimator->setTrigger(nameScreen); }

void BuildADadController::BackToEditor() { canvasAnimator->setTrigger("ToEditor"); }

void BuildADadController::ChangeSection(PartSectionTab* tab) {
  Object& picker = tab->partPicker->object();
  if (tab->toggle->isOn()) {
    // The picker is made active before its animator is told to open. On closing it stays active
    // here and only the animator hears of it.
    picker.setActive(true);
    UpdateSubTabs(*tab);
  }
  picker.get<Animator>()->setBool("Open", tab->toggle->isOn());
}

void BuildADadController::UpdateSize() {
  if (lastTab) UpdateSubTabs(*lastTab->object().get<PartSectionTab>());
}

void BuildADadController::UpdateSubTabs(const PartSectionTab& tab) {
  const PartPicker& picker = *tab.partPicker;
  // Sub tabs appear at every size but MEDIUM, and then only for pickers that use them.
  const bool usingSubTabs = sizeScaleUniversal() != SizeScale::MEDIUM;
  const bool split = usingSubTabs && picker.usesSubTabs;
  subTabs->object().setActive(split);
  // Also when it is not split: it may have been the last time that it was open.
  subTabs->SwitchSection(picker.partSection, picker.colorSection);
  if (!split) subTabs->DeactivateSubTabs();
}

void BuildADadController::MatchSkinTone(const Part& part) {
  for (const Ref<Part>& other : parts) {
    // The part that the colour came from is left out; the other skin parts copy it.
    if (other != &part && other->partType->isSkin) other->SetMainColor(part.mainColor);
  }
}

void BuildADadController::ChangeName(const std::string& newName) { dadName = newName; }

void BuildADadController::ChangeLastName(const std::string& newName) {
  dadLastName = newName;
  CheckForSpoopy();
}

void BuildADadController::CheckForSpoopy() {
  if (!itsBarty && resemblesHiddenName(dadName, dadLastName)) start(SpoopyEOF());
}

Sequence BuildADadController::SpoopyEOF() {
  co_await endOfFrame();
  // Checked again after the wait: two edits in one frame can start two of these, and the second
  // must not play the sound once more.
  if (itsBarty || !LvlEghtnChck(BuildRirirod())) co_return;
  object().get<AudioSource>()->playOneShot(spoopy, spoopyVolume);
  itsBarty = true;
}

Ririrod BuildADadController::BuildRirirod() {
  log::info("Built Ririrod");
  // The defaults are written back to the members, not just to the record, so that whoever reads
  // the names afterwards gets the same ones.
  if (dadName.empty()) dadName = "Dad";
  if (dadLastName.empty()) dadLastName = "McDad";
  return recordOfRig(parts, *clothes, dadName, dadLastName);
}

bool BuildADadController::LvlEghtnChck(const Ririrod& d) {
  // Stricter than the check that starts SpoopyEOF: the last name must be capitalised exactly.
  // "BARTY Gorrick" gets past this line, "Barty gorrick" does not.
  if (!resemblesHiddenName(d.firstName, d.lastName) || d.lastName != "Gorrick") return false;
  if (d.clothes != "polly papayas coat" && d.clothes != "elm creek top") return false;
  // Each listed part type must be present with exactly that key; a missing part fails the whole
  // check.
  return std::ranges::all_of(hiddenStyles, [&](const RequiredStyle& style) {
    const PartDTO* part = d.findPart(style.partType);
    return part && part->key == style.key;
  });
}

bool BuildADadController::CanDoCultEnding() {
  log::info("LISTING COMPLETED DATES");
  const bool raduvi = hasPlayed("Raduvi", "RaduviDate3");
  // With savesSingle the dates are kept under the name plus a label, so the plain name would not
  // find them.
  const bool revovi =
      hasPlayed(std::string("Revovi") + (MainGameController::savesSingle() ? DateHistory::unfuckedLabel : ""),
                "RevoviDate2");
  log::info("Raduvi Date 3 is {}, Revovi Date 2 is {}, time for cult ending? {}", raduvi, revovi,
            raduvi && revovi);
  return raduvi && revovi;
}

void BuildADadController::SaveMeZidod(Button* b) {
  if (saving_) return;
  // The prompt opens before anything is locked: saving_ is still false and the button still works
  // if the player backs out.
  if (LvlEghtnChck(BuildRirirod()) && CanDoCultEnding()) return cultEndingPrompt->ToggleMenu();
  b->interactable = false;
  beginSaving(false);
}

void BuildADadController::beginSaving(bool cultEnding) {
  // The flag is set in the same step as it is tested, so only the first call starts the sequence.
  if (!std::exchange(saving_, true)) start(CreateThumbnail(cultEnding));
}

Sequence BuildADadController::CreateThumbnail(bool cultEnding) {
  log::info("Current scene is: {}", scenes::active());
  // Taken first, because fillRun needs the finished portrait.
  SaveRirirodToBytes();
  log::info("Creating a thumbnail");
  TransitionManager::coverUntilLoaded();
  co_await seconds(coverTime);
  co_await endOfFrame();
  co_await seconds(savePause);

  // Read before fillRun, which clears the flag or replaces the state that holds it. Asked
  // afterwards, a rebuild would be sent to the new house instead of the title.
  const bool rebuilding = isRebuilding();
  fillRun(rebuilding);
  MainGameController::Instance()->Save(false, true);
  co_await seconds(savePause);

  if (cultEnding) {
    MainGameController::Instance()->StartCultEnding(true);
  } else if (rebuilding) {
    TransitionManager::Instance()->LoadScene(Utils::titleScene, "", 0, true);
  } else {
    TransitionManager::Instance()->LoadScene("NewHouse", "START", 0, false);
  }
}

// The rig steps in front of the portrait camera, and is back before the screen is drawn.
void BuildADadController::SaveRirirodToBytes() {
  Transform& rig = *clothes->transform().parent();
  Transform* stand = rig.parent();
  screenshotFrame->setActive(true);
  rig.setParent(&screenshotFrame->getInChildren<Canvas>()->transform(), false);
  // The rig has just moved to another canvas and is read in this same frame, before the regular
  // layout would run.
  ui::layOutNow();
  ririrodTexture = squared(DadFace->read());
  rig.setParent(stand, false);
  screenshotFrame->setActive(false);
}

void BuildADadController::fillRun(bool rebuilding) {
  // Must come before the names are used below, as it fills in empty ones.
  Ririrod dad = BuildRirirod();
  // With savesSingle the current state is refilled in place; otherwise a new one takes over and is
  // given its first date.
  if (MainGameController::savesSingle()) {
    run().RepopulateGameState(dadName, dadLastName, std::move(dad), {}, false, !rebuilding);
  } else {
    MainGameController::Instance()->currentGameState =
        std::make_shared<GameState>(dadName, dadLastName, std::move(dad));
    run().currentDadDate = DateInfo::make("Intro", 2, "NewHouse");
  }
  // Ahead of the save, so that the file does not go on asking for a rebuild.
  if (rebuilding) run().stringBrackleVars[rebuildKey] = "False";
  // Goes through run() again, so the portrait lands in the new state if there is one.
  run().setPortrait(ririrodTexture);
  log::info("RirirodToSave size is {}", run().ririrodBytes.size());
}

}  // namespace mt
