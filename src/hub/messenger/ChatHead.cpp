/*
 * Moves a chat's round picture between a closed and an open target, and opens and closes the chat
 * window along with it. Init has to run first, since it stores the targets and the manager that
 * the other methods use. SetPosition then plays the entrance and ends by handing the movement to
 * FollowTarget. ToggleOpen sets isOpen and brings the animator, the target, the button, the window
 * and the manager into line with it.
 */
#include "hub/messenger/ChatHead.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/messenger/RizOdazChatInkParser.h"
#include "hub/messenger/SideQuestManager.h"
#include "shell/input/SelectionHandlers.h"
#include "shell/kit/FollowTarget.h"

namespace mt {
namespace {

constexpr float firstArrival = 3;  // seconds
constexpr float arrivalGap = 0.3f;
constexpr float scrollDelay = 0.1f;
// Keeps an unread head out of sight until its turn comes.
constexpr float farAway = 99999;
constexpr float runUp = 100;  // layout units
constexpr float openVolume = 0.7f;

}  // namespace

REGISTER_COMPONENT(ChatHead);

void ChatHead::describe(Type<ChatHead>& type) {
  type.field("movement", &ChatHead::movement, required)
      .field("rizodazChatWindow", &ChatHead::rizodazChatWindow, required)
      .field("newMessageClip", &ChatHead::newMessageClip)
      .field("openClip", &ChatHead::openClip)
      .field("chatHeadButton", &ChatHead::chatHeadButton, required)
      .field("thumb", &ChatHead::thumb, required)
      .field("notification", &ChatHead::notification, required)
      .field("questData", &ChatHead::questData)
      .field("isOpen", &ChatHead::isOpen)
      .method("ToggleOpen", &ChatHead::ToggleOpen)
      .method("SetNotification", &ChatHead::SetNotification);
}

void ChatHead::Init(UiRect* targetIn, UiRect* openTargetIn, Selectable* fallbackSelect,
                    const SideQuest& sideQuestIn, SideQuestManager& managerIn) {
  questData = sideQuestIn;
  manager = managerIn;
  openTarget = openTargetIn;
  closedTarget = targetIn;

  thumb->sprite = questData.thumbnail;
  // An unread chat gets the dot and a sound on landing, a completed one neither.
  SetNotification(!questData.questCompleted);
  chatHeadButton->object().get<UISelectionHandler>()->fallbackSelect = fallbackSelect;
  movement->Init(targetIn);
  if (!questData.questCompleted) movement->PlaySoundOnLanding(newMessageClip);

  rizodazChatWindow->transform().setLocalScale({0, 0, 1});
  rizodazChatWindow->transform().setSiblingIndex(0);
  rizodazChatWindow->Init(questData);
}

// A completed chat goes straight to its anchor. An unread one waits far away with its anchor
// switched off and its button disabled.
Sequence ChatHead::SetPosition(int index) {
  Transform& anchor = closedTarget->transform();
  if (questData.questCompleted) {
    transform().setPosition(anchor.position());
  } else {
    transform().setPosition({farAway, farAway, transform().position().z});
    anchor.object().setActive(false);
    chatHeadButton->interactable = false;
    // Indices 0, 1 and 2 wait 3, 3.3 and 3.6 seconds, so the heads arrive one after another.
    co_await seconds(firstArrival + float(index) * arrivalGap);
    anchor.object().setActive(true);
  }
  // The anchor may only just have been switched on, so the layout gets the rest of the frame to
  // place it before its position is read.
  co_await endOfFrame();
  // An unread head starts 100 units along the anchor's x axis and travels the rest, while a
  // completed one starts on the anchor itself.
  transform().setPosition(anchor.toWorld({questData.questCompleted ? 0 : runUp, 0, 0}));
  chatHeadButton->interactable = true;
  SetFollowingIn(0, true);
}

void ChatHead::ToggleOpen(bool flag) {
  log::info("{}", flag ? "Toggle Open" : "Toggle Closed");
  if (flag) {
    rizodazChatWindow->LayoutHeader();
    object().get<AudioSource>()->playOneShot(openClip, openVolume);
  }
  isOpen = flag;
  object().get<Animator>()->setBool("Open", flag);
  closedTarget->object().setActive(!flag);
  // On closing, the button becomes interactable here, ahead of the select at the end.
  chatHeadButton->interactable = !flag;
  movement->target = flag ? openTarget : closedTarget;
  rizodazChatWindow->ScrollToBottom(scrollDelay);
  rizodazChatWindow->SetFocus(flag);

  flag ? manager->OpenChatHead(*this) : manager->CloseChatHead(*this);
  // Whatever closed it, the keys come back to its head: left in the closed window, they would be lost.
  if (!flag) chatHeadButton->select();
}

// The chat window sends this method's name upwards when its dialog ends, so the name has to stay
// the same in both places.
void ChatHead::SetNotification(bool flag) { notification->setActive(flag); }

void ChatHead::SetFollowingIn(float delay, bool flag) { start(movement->SetFollowingIn(delay, flag)); }

void ChatHead::onUpdate() {
  if (!isOpen || !(input::buttonUp("Cancel") || input::buttonUp("Pause"))) return;
  // Both are consumed, whichever was released, so that the press that closes the chat is not acted
  // on a second time elsewhere.
  input::consume("Cancel");
  input::consume("Pause");
  ToggleOpen(false);
}

}  // namespace mt
