#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Resources.h"
#include "shell/settings/PlayerPrefResizer.h"
#include "state/records/Ririrod.h"

namespace mt {

class Animator;
struct AudioClip;
class BuildADadSubTabs;
class Button;
class Clothes;
class ModalMenu;
class Part;
class PartSectionTab;
class RenderTexture;
class Selectable;
class TextField;

// Runs the creator: its sections, the dad's name and portrait, and the save that ends it.
class BuildADadController : public PlayerPrefResizer {
 public:
  // Of the canvas's animator: the name screen's state, and the trigger that leads to it.
  static constexpr const char* nameScreen = "NameDad";

  static void describe(Type<BuildADadController>& type);
  // Whether the player has built, to the letter, the one dad whom the Lodge is waiting for.
  static bool LvlEghtnChck(const Ririrod& d);
  // Whether the player has been, in any run, on the two dates that the hidden ending builds on.
  static bool CanDoCultEnding();

  void ChangeSection(PartSectionTab* tab);
  void MatchSkinTone(const Part& part);
  void SelectLastTab();
  void NameThatDad();
  void BackToEditor();

  void ChangeName(const std::string& newName);
  void ChangeLastName(const std::string& newName);
  // Fills in the names that were left empty.
  Ririrod BuildRirirod();

  void SaveMeZidod(Button* b);
  void StartCultEnding() { beginSaving(true); }
  void SaveDadAndContinue() { beginSaving(false); }

  std::vector<Ref<Part>> parts;
  Ref<Clothes> clothes;

 private:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void UpdateSize() override;

  void dressRig();
  void Cancel();
  void UpdateSubTabs(const PartSectionTab& tab);
  void CheckForSpoopy();
  Sequence SpoopyEOF();

  void beginSaving(bool cultEnding);
  Sequence CreateThumbnail(bool cultEnding);
  void SaveRirirodToBytes();
  void fillRun(bool rebuilding);

  Ref<Animator> canvasAnimator;
  Asset<RenderTexture> DadFace;
  Ref<Selectable> nextButton;
  Ref<Selectable> DefaultSelectable, ConsoleSelectable;
  Ref<TextField> dadNameInput, dadLastNameInput;
  Ref<BuildADadSubTabs> subTabs;
  Asset<AudioClip> spoopy;
  Ref<ModalMenu> cultEndingPrompt;

  Ref<Selectable> lastTab;
  Ref<Object> screenshotFrame;
  std::string dadName, dadLastName;
  Bitmap ririrodTexture;
  bool itsBarty = false;
  bool saving_ = false;
};

}  // namespace mt
