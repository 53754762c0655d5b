#pragma once

#include "support/MinigameBot.h"

namespace mt {

class ChatHead;

inline constexpr float untilAllHaveArrived = 6.5f;  // seconds after the hub loads

ChatHead& headOf(const std::string& chat);
void openChat(MinigameBot& bot, ChatHead& head);
// Takes the last of any choices. Throws when a line does not fit its bubble.
void readToTheEnd(MinigameBot& bot, ChatHead& head);

}  // namespace mt
