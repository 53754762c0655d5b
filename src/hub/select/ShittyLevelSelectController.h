#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "hub/select/HubFocus.h"

namespace mt {

class DadThumbnailBehavior;
class HeartsMonitor;
class LetterboxBehavior;
class MatchText;
class ScrollView;
class Text;
class UiRect;

// The hub's page of dads: opens their profiles, starts dates, and saves the run on arrival.
class ShittyLevelSelectController : public HubFocus {
 public:
  struct DadBio {
    static void describe(Type<DadBio>& type);

    std::string name;
    std::string fullName;
    std::string bio;
    std::vector<std::string> answers;  // one for each of profileAnswers
  };

  static inline ModalToggledEvent ProfileToggled;
  static constexpr int nextDate = -1;  // in place of a date's number

  static void describe(Type<ShittyLevelSelectController>& type);

  void goToProfile(DadThumbnailBehavior* thumb);
  void closeProfile();
  void MessageButtonProfile();
  void OpenChapterSelect();
  void MessageDadChapter(int buttonPressed);
  void MessageDad(bool prompt, int buttonPressed);
  void SaveAndMessageDad();
  void SaveAndMessageDadLastButtonPressed();
  void ReplayIntro();
  void SelectDefaultSelectable() override;

  // With the dad whose profile is open.
  int nextDateNumber() const;

  Ref<DadThumbnailBehavior> currentDad;  // null while no profile is open

  Ref<Animator> profilePage;
  Ref<Object> thumbs;
  Ref<Selectable> thumbsDefaultSelect, ConsoleDefaultSelect;
  Ref<ModalMenu> finalDatePrompt, chapterSelectPrompt;
  Ref<HeartsMonitor> hearts;
  Ref<ScrollView> profileScroll;
  Ref<MatchText> profileName;
  Ref<Text> profileBio;
  std::vector<Ref<Text>> profileAnswers;
  Ref<LetterboxBehavior> letterbox;
  Ref<UiRect> replayIntroBtnTarget;
  Vec2 replayIntroBtnTargetOnScreen, replayIntroBtnTargetOffScreen;
  std::vector<DadBio> dadBios;

 private:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onWindowToggled(bool open) override;
  void onWindowsClosed() override;

  void OnLevelWasLoaded(const std::string& scene);
  Sequence autoSaveEOF();
  void RizodazAutoSave();
  bool SaveGame();
  void showProfile(const DadBio& dad);
  void RaiseProfileToggled(const std::string& dadName, bool open);

  Ref<Selectable> LastSelected;
  bool sendingMessage = false;
  int lastButtonPressed = nextDate;
};

}  // namespace mt
