/*
 * Runs the phone shown during a date: slides it on and off the screen and adds the chat lines that
 * arrive through ChatEvent. SendChat turns each event into a slide or a bubble. The endAction that
 * comes with it is passed along and called when that work is done, so a new branch must call it or
 * hand it on, exactly once. OnScreen is changed before a slide starts and so tells where the phone
 * is heading, not where it is.
 */
#include "hub/messenger/RizodazChat.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "narrative/dialog/SayBox.h"
#include "narrative/dialog/SayInput.h"
#include "state/records/DateInfo.h"
#include "story/commands/CastCommands.h"

namespace mt {
namespace {

constexpr float leftMargin = 247;  // layout units
constexpr float lift = 122;

constexpr float slideTime = 1;  // seconds
constexpr float fastSlideTime = 0.5f;
constexpr float sendingTime = 0.5f;
constexpr float quickestReply = 0.5f;
constexpr float slowestReply = 1.5f;
constexpr float fastForwardShare = 0.25f;

// While the active say box is fast-forwarding, a wait shrinks to a quarter, so 0.5 seconds become
// 0.125. The flag is read when the wait begins, and a change during it counts from the next one.
// Without a say box the wait is full.
Wait pauseFor(float duration) {
  const Ref<SayBox> currentSayDialog = SayBox::active();
  const SayInput* dialogInput = currentSayDialog ? currentSayDialog->object().tryGet<SayInput>() : nullptr;
  return seconds(dialogInput && dialogInput->fastForward ? duration * fastForwardShare : duration);
}

std::string dadOfThisDate() { return DateInfo::forScene(scenes::active())->DadName; }

}  // namespace

REGISTER_COMPONENT(RizodazChat);

void RizodazChat::describe(Type<RizodazChat>& type) {
  type.field("YourChat", &RizodazChat::YourChat, required)
      .field("TheirChat", &RizodazChat::TheirChat, required)
      .field("chatBubbleGroup", &RizodazChat::chatBubbleGroup, required)
      .field("Content", &RizodazChat::Content, required)
      .field("scrollView", &RizodazChat::scrollView, required)
      .field("ChatText", &RizodazChat::ChatText, required)
      .field("DadName", &RizodazChat::DadName, required)
      .field("DadAvatar", &RizodazChat::DadAvatar, required)
      .field("sentSFX", &RizodazChat::sentSFX)
      .field("getSFX", &RizodazChat::getSFX)
      .field("dadIcons", &RizodazChat::dadIcons)
      .field("SetIconAutomatically", &RizodazChat::SetIconAutomatically)
      .field("OnScreen", &RizodazChat::OnScreen)
      .method("SetConversationHeader", &RizodazChat::SetConversationHeader);
}

void RizodazChat::onCreate() {
  rect_ = UiRect::of(object());
  const float width = rect_->sizeDelta().x;
  // A phone 400 wide rests at x = 200 + 247 = 447, and at -400 when it is away.
  onScreenPos = {width / 2 + leftMargin, lift};
  offScreenPos = {-width, lift};
  ChatText->interactable = false;
  keep(InvokeChat::ChatEvent.subscribe(this, &RizodazChat::SendChat));
}

void RizodazChat::onStart() {
  if (SetIconAutomatically) SetConversationHeader("");
}

void RizodazChat::SendChat(const std::string& sender, const std::string& chatPhrase, EndAction endAction) {
  if (SetIconAutomatically) SetConversationHeader("");
  const bool yours = sender == "You";
  // The two slide words are commands only when they come from "You". From another sender they
  // would appear as ordinary text.
  if (yours && chatPhrase == "SLIDE_IN") return SlideIn(std::move(endAction));
  if (yours && chatPhrase == "SLIDE_OUT") return SlideOut(std::move(endAction));

  // Nobody waits for this slide: it takes half a second, and the pause before the bubble runs
  // alongside it.
  SlideInFast();
  if (!yours) log::info("SHOULD BE GETTING CHAT");
  start(yours ? TypePhrase(chatPhrase, std::move(endAction)) : GetChat(chatPhrase, std::move(endAction)));
}

void RizodazChat::SlideIn(EndAction endAction) {
  // The exchange sets the flag and gives its old value, so a phone that is already there or on its
  // way reports the end at once and does not start a second slide.
  if (std::exchange(OnScreen, true)) return endAction();
  start(MoveToPosition(onScreenPos, slideTime, std::move(endAction)));
}

void RizodazChat::SlideOut(EndAction endAction) {
  if (!std::exchange(OnScreen, false)) return endAction();
  start(MoveToPosition(offScreenPos, slideTime, std::move(endAction)));
}

void RizodazChat::SlideInFast() {
  if (std::exchange(OnScreen, true)) return;
  log::info("MoveToPositionFast");
  // The message's own sequence carries the real endAction. Handing it to the slide as well would
  // report the end twice.
  start(MoveToPosition(onScreenPos, fastSlideTime, [] {}));
}

Sequence RizodazChat::MoveToPosition(Vec2 newPosition, float time, EndAction endAction) {
  const Tween slide = tween::field(*rect_, "at", newPosition, time, Ease::InOutQuad);
  co_await slide;
  endAction();
}

// The text is taken by value because the sequence lives on after SendChat returns, and a reference
// could dangle after the first wait.
Sequence RizodazChat::TypePhrase(std::string chatString, EndAction endAction) {
  co_await pauseFor(sendingTime);
  AddChatToContent(YourChat, chatString, "you");
  ChatText->setText("");
  object().get<AudioSource>()->playOneShot(sentSFX);
  // A second pause after the bubble, so at normal speed the story goes on one second after the
  // call.
  co_await pauseFor(sendingTime);
  endAction();
}

Sequence RizodazChat::GetChat(std::string chatString, EndAction endAction) {
  log::info("STARTED GET CHAT");
  // The reply takes a random time between the two limits, and fast-forwarding shortens it like the
  // other waits.
  co_await pauseFor(random::range(quickestReply, slowestReply));
  AddChatToContent(TheirChat, chatString, "them");
  object().get<AudioSource>()->playOneShot(getSFX);
  endAction();
}

void RizodazChat::AddChatToContent(const Asset<Template>& newChat, const std::string& chatString,
                                   const std::string& speaker) {
  // Lines in a row from the same side share a group, and a change of side opens a new one: after a
  // line from "them", the run you, you, them adds two groups. The exchange stores the new speaker
  // while the old one is compared.
  if (std::exchange(currentSpeaker, speaker) != speaker) {
    currentSpeakerGroup = instantiate(chatBubbleGroup, Content).transform();
  }
  setLabel(instantiate(newChat, currentSpeakerGroup), chatString);
  start(ScrollEOF(scrollView));
}

void RizodazChat::SetConversationHeader(const std::string& sender) {
  // An empty sender stands for the dad of the date that belongs to the active scene.
  const std::string nameIn = toLower(sender.empty() ? dadOfThisDate() : sender);
  const DadIcon found = GetIconByName(nameIn.empty() ? DadName->text : nameIn);
  // A name without an icon leaves both title and picture as they were.
  if (found.name.empty() && !nameIn.empty()) return;
  // The title comes from the icon's entry, which keeps its capitals, and not from nameIn, which is
  // in lower case.
  DadName->text = found.name;
  DadAvatar->sprite = found.icon;
}

}  // namespace mt
