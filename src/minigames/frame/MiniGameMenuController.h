#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/scene/Resources.h"

namespace mt {

class Selectable;
class Text;
class UiRect;
struct Template;

// The title's window of minigames: shows those that are unlocked, and starts them.
class MiniGameMenuController : public Component {
 public:
  struct MinigameBox {
    static void describe(Type<MinigameBox>& type);

    std::string Name;
    std::string DateToUnlock;  // a date's scene, or an entry of GlobalSave::MiniGamesUnlocked
    std::string Scene;         // also names its picture, in Image/Minigames
    std::string Block = "MENU";
    Ref<Object> Obj;  // made from boxTemplate
  };

  static void describe(Type<MiniGameMenuController>& type);

  void PlayMiniGame(Object* obj);

  Ref<Selectable> backBtn;
  Ref<UiRect> scrollRect;  // the grid inside the scroll view
  Ref<Text> tally;
  Ref<Object> emptyNotice;
  Asset<Template> boxTemplate;
  std::vector<MinigameBox> MinigameBoxes;  // left to right, then top to bottom
  Callback onReturn;                       // a replay has ended, and the window is opening by itself

 private:
  void onCreate() override;
  void onEnable() override;
  void onStart() override { ActivateList(); }
  void onUpdate() override;

  void makeBox(MinigameBox& box);
  void ActivateList() { showBoxes(false); }
  void showBoxes(bool evenLocked);
  void LinkNavigation();
  static bool CheatTouchDetected();

  std::vector<Ref<Selectable>> _selectables;
};

}  // namespace mt
