/*
 * Shows a speaker's picture beside their bubbles in a group chat, and hides the picture's object
 * otherwise.
 */
#include "hub/messenger/SpeakerGroup.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"

namespace mt {

REGISTER_COMPONENT(SpeakerGroup);

void SpeakerGroup::describe(Type<SpeakerGroup>& type) {
  type.field("dadIcons", &SpeakerGroup::dadIcons)
      .field("bubbleRoot", &SpeakerGroup::bubbleRoot, required)
      .field("senderIcon", &SpeakerGroup::senderIcon, required);
}

void SpeakerGroup::Init(const std::string& sender, bool groupChat) {
  // The name is lowered before the lookup, so its capitals do not matter. An icon without a sprite
  // hides the picture, just as a chat between two does.
  senderIcon->sprite = groupChat ? findIcon(dadIcons, toLower(sender)).icon : nullptr;
  senderIcon->object().setActive(senderIcon->sprite != nullptr);
}

}  // namespace mt
