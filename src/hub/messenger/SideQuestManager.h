#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Listeners.h"
#include "hub/messenger/SideQuest.h"

namespace mt {

class Animator;
class ChatHead;
class GameState;
class Selectable;
class Text;
class UiRect;
struct GlobalSave;
struct Template;

// The hub's messenger: works out which chats the run has earned, and gives each a head. It sits on the
// messenger's own control, and passes that control's selection on to the heads.
class SideQuestManager : public Component, public SelectionListener {
 public:
  static void describe(Type<SideQuestManager>& type);

  // A date unlocks a quest, up to two for each dad. A later run starts further along the same shuffled order.
  static void CalculateSideQuestUnlocks(const GlobalSave& globalState, GameState& currentGameState,
                                        std::vector<SideQuest>& sideQuests);
  // Also in the frame in which one closes, so that the press that closed it does nothing else.
  static bool chatIsOpen();

  void OpenChatHead(ChatHead& ch);
  void CloseChatHead(ChatHead& ch);
  void closeOpenHead();
  // For a pointer, which cannot walk down to the heads: the chat that arrived last, or word that none has.
  void OpenNewest();
  void onSelect() override;

  Asset<Template> chatHeadPrefab;
  Asset<Template> chatHeadAnchorPrefab;
  Ref<Transform> chatHeadAchorRoot;
  Ref<Transform> chatHeadRoot;
  Ref<UiRect> chatHeadOpenTarget;
  Ref<Text> chatHeadTargetText;
  Ref<Animator> modalBG;
  Ref<Transform> foreground;  // drawn over modalBG
  Ref<Selectable> DefaultSelectable;
  Ref<Selectable> MessengerSelectable;
  std::vector<SideQuest> sideQuests;
  SideQuest tutorialChat;
  Ref<Object> noneYet;  // shown for a moment when there is nothing to open

 private:
  void onStart() override;
  void InitChatHeads();
  void InitChatHead(const SideQuest& quest);
  Sequence selectFirstHead();
  ChatHead* newestHead() const;

  std::vector<Ref<ChatHead>> chatHeads;
  Ref<ChatHead> openChatHead;
  long closedInFrame_ = -1;
  Task hideNoneYet_;
};

}  // namespace mt
