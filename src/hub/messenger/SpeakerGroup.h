#pragma once

#include "engine/core/Component.h"
#include "hub/messenger/ChatBubbles.h"

namespace mt {

class Image;

// The bubbles that one speaker sends in a row; in a group chat, beside the speaker's picture.
class SpeakerGroup : public Component {
 public:
  static void describe(Type<SpeakerGroup>& type);

  void Init(const std::string& sender, bool groupChat);

  std::vector<DadIcon> dadIcons;
  Ref<Transform> bubbleRoot;
  Ref<Image> senderIcon;
};

}  // namespace mt
