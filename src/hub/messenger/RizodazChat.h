#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "hub/messenger/ChatBubbles.h"

namespace mt {

class Image;
class Text;
class TextField;
class UiRect;
struct AudioClip;
struct Template;

// The phone that slides in during a story and shows its InvokeChat lines.
class RizodazChat : public Component {
 public:
  using EndAction = std::function<void()>;

  static void describe(Type<RizodazChat>& type);

  // Shows a line, or moves the phone, and then calls `endAction` once.
  void SendChat(const std::string& sender, const std::string& chatPhrase, EndAction endAction);
  void SlideIn(EndAction endAction);
  void SlideOut(EndAction endAction);
  void SlideInFast();
  // Without a sender, it is the dad whose date this is.
  void SetConversationHeader(const std::string& sender);
  DadIcon GetIconByName(const std::string& nameIn) const { return findIcon(dadIcons, nameIn); }

  Asset<Template> YourChat;
  Asset<Template> TheirChat;
  Asset<Template> chatBubbleGroup;
  Ref<Transform> Content;
  Ref<ScrollView> scrollView;
  Ref<TextField> ChatText;
  Ref<Text> DadName;
  Ref<Image> DadAvatar;
  Asset<AudioClip> sentSFX;
  Asset<AudioClip> getSFX;
  std::vector<DadIcon> dadIcons;
  bool SetIconAutomatically = true;

 private:
  void onCreate() override;
  void onStart() override;

  Sequence MoveToPosition(Vec2 newPosition, float time, EndAction endAction);
  Sequence TypePhrase(std::string chatString, EndAction endAction);
  Sequence GetChat(std::string chatString, EndAction endAction);
  void AddChatToContent(const Asset<Template>& newChat, const std::string& chatString,
                        const std::string& speaker);

  Ref<UiRect> rect_;
  bool OnScreen = false;  // or on its way there
  Vec2 onScreenPos;
  Vec2 offScreenPos;
  std::string currentSpeaker;
  Ref<Transform> currentSpeakerGroup;
};

}  // namespace mt
