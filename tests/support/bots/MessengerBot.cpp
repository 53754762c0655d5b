/*
 * Finds a chat by its ink asset, opens it and reads it to the end. readToTheEnd answers when
 * choices are open and otherwise moves the chat on, checking after each press that no text
 * overflows.
 */
#include "support/bots/MessengerBot.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "hub/messenger/ChatHead.h"
#include "hub/messenger/RizOdazChatInkParser.h"

namespace mt {
namespace {

constexpr int mostPresses = 30;

// Buttons that cannot be pressed are dropped, so an empty result means that there is nothing to
// answer now.
std::vector<Button*> openChoices(const ChatHead& head) {
  std::vector<Button*> buttons = head.rizodazChatWindow->container->object().getAllInChildren<Button>();
  std::erase_if(buttons, [](const Button* button) { return !button->interactable; });
  return buttons;
}

}  // namespace

ChatHead& headOf(const std::string& chat) {
  for (ChatHead* head : findAll<ChatHead>()) {
    if (head->questData.inkJSONAsset == chat) return *head;
  }
  throw Error("no head for {}", chat);
}

void openChat(MinigameBot& bot, ChatHead& head) {
  bot.choose(head.chatHeadButton->object());
  bot.wait(1);
}

void readToTheEnd(MinigameBot& bot, ChatHead& head) {
  for (int presses = 0; !bot.holds("text \"Conversation Ended\""); ++presses) {
    // Keeps a chat that loops back on itself from running for ever: it gets 30 presses, choices
    // included.
    if (presses == mostPresses) throw Error("the chat {} does not end", head.questData.inkJSONAsset);
    if (const std::vector<Button*> choices = openChoices(head); !choices.empty()) {
      bot.choose(choices.back()->object());
    } else {
      // Pointers must hit the send button itself, as their plain press lands on an empty spot.
      bot.points() ? bot.choose(*head.rizodazChatWindow->sendBtn) : bot.press();
    }
    bot.run("wait 0.3 \n expect not overflow");
  }
  bot.wait(1);
}

}  // namespace mt
