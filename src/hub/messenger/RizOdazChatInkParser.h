#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "hub/messenger/SideQuest.h"
#include "narrative/chat/InkStory.h"

namespace mt {

class Animator;
class Button;
class ScrollView;
class SpeakerGroup;
class Text;
class TextField;
class UiRect;
struct Template;

// A messenger window: plays its quest's chat a line at a press, and then offers the way to the quest's scene.
class RizOdazChatInkParser : public Component {
 public:
  static void describe(Type<RizOdazChatInkParser>& type);

  void Init(const SideQuest& questIn);
  void StartStory();
  // Shows a completed chat again, as far as its first choice: what was chosen is not kept.
  void LayoutStory();
  // The next line, or the choices that follow the last.
  void Continue();
  void LayoutHeader() { start(Layout()); }
  void ScrollToBottom(float delay) { start(ScrollDelay(delay)); }
  void SetFocus(bool flag);
  void SelectActionButton();

  Ref<Transform> container;
  Ref<ScrollView> scrollView;  // its object also has the Button that holds the selection
  Ref<Button> actionButton;
  Ref<Text> speakerTitle;
  Ref<UiRect> dot;  // the window opens from here
  Ref<TextField> textInput;
  Ref<Object> sendBtn;
  Ref<Animator> inputAnim;
  Asset<Template> yourChatBubblePrefab;
  Asset<Template> theirChatBubblePrefab;
  Asset<Template> theirGroupChatBubblePrefab;
  Asset<Template> chatBubbleGroup;
  Asset<Template> buttonPrefab;

 private:
  void prepareActionButton();
  void loadStory();
  bool canContinue() const { return story && story->canContinue(); }
  void RefreshView();
  void showNextLine();
  void CreateContentView(const std::string& text, const std::string& speaker);
  void CreateChoiceView(const std::string& text);
  void OnClickChoiceButton(std::size_t index);
  void EndDialog();
  void RemoveChildren();
  Sequence Layout();
  Sequence ScrollDelay(float delay);

  SideQuest quest;
  std::optional<InkStory> story;  // empty when it could not be loaded
  std::string currentSpeaker;     // in lower case
  Ref<SpeakerGroup> currentSpeakerGroup;
  std::vector<Ref<Button>> choiceButtons_;  // those that wait for an answer
  bool ended_ = false;
};

// On the window's input area, whose animation reveals the action button and then calls this.
class DadChatFooter : public Component {
 public:
  static void describe(Type<DadChatFooter>& type);

  void SelectActionButton() { rizOdazChat->SelectActionButton(); }

 private:
  void onCreate() override;

  Ref<RizOdazChatInkParser> rizOdazChat;
};

}  // namespace mt
