#pragma once

#include "engine/core/Component.h"
#include "hub/messenger/SideQuest.h"

namespace mt {

class Button;
class FollowTarget;
class Image;
class RizOdazChatInkParser;
class Selectable;
class SideQuestManager;
class UiRect;
struct AudioClip;

// A chat's round picture. It rests on its anchor, and carries the chat's window to the middle when pressed.
class ChatHead : public Component {
 public:
  static void describe(Type<ChatHead>& type);

  void Init(UiRect* targetIn, UiRect* openTargetIn, Selectable* fallbackSelect, const SideQuest& sideQuestIn,
            SideQuestManager& managerIn);
  // Its entrance. `index` is its turn among the unread chats.
  Sequence SetPosition(int index);
  void ToggleOpen(bool flag);
  void SetNotification(bool flag);
  void SetFollowingIn(float delay, bool flag);

  Ref<FollowTarget> movement;
  Ref<RizOdazChatInkParser> rizodazChatWindow;
  Asset<AudioClip> newMessageClip;
  Asset<AudioClip> openClip;
  Ref<Button> chatHeadButton;
  Ref<Image> thumb;
  Ref<Object> notification;  // the unread dot
  SideQuest questData;

 private:
  void onUpdate() override;

  Ref<SideQuestManager> manager;
  Ref<UiRect> openTarget;
  Ref<UiRect> closedTarget;
  bool isOpen = false;
};

}  // namespace mt
