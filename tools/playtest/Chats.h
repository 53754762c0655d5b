#pragma once

#include <functional>
#include <string>

namespace mt {

class InkStory;

// Plays a chat to its end, always taking the first choice. `print` gets each line, and each choice on offer
// after "* ". Throws Error at a fault, and when the chat goes round for ever.
void playChat(InkStory story, const std::function<void(const std::string&)>& print);

}  // namespace mt
