/*
 * Plays a quest's chat in a messenger window, turning story lines into bubbles and choices into
 * buttons. Init has to come first: it prepares the header and the action button, then starts the
 * story or lays out a completed one. After that, Continue and the choice buttons lead to
 * RefreshView, which shows one line or, when there is none, the choices, and calls EndDialog once
 * neither is left. While choiceButtons_ holds anything, Continue only moves the focus.
 */
#include "hub/messenger/RizOdazChatInkParser.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Template.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "hub/messenger/SpeakerGroup.h"
#include "shell/TransitionManager.h"
#include "state/Run.h"

namespace mt {
namespace {

constexpr std::string_view afterSpeaker = "::";
constexpr const char* tutorialScene =
    "rovivuTutorial";  // no real scene: reading the chat counts as the visit
constexpr Vec2 hangingPoint{1.32f, 1.1f};

}  // namespace

REGISTER_COMPONENT(RizOdazChatInkParser);
REGISTER_COMPONENT(DadChatFooter);

void RizOdazChatInkParser::describe(Type<RizOdazChatInkParser>& type) {
  using Self = RizOdazChatInkParser;
  type.field("container", &Self::container, required)
      .field("scrollView", &Self::scrollView, required)
      .field("actionButton", &Self::actionButton, required)
      .field("speakerTitle", &Self::speakerTitle, required)
      .field("dot", &Self::dot, required)
      .field("textInput", &Self::textInput, required)
      .field("sendBtn", &Self::sendBtn, required)
      .field("inputAnim", &Self::inputAnim, required)
      .field("yourChatBubblePrefab", &Self::yourChatBubblePrefab, required)
      .field("theirChatBubblePrefab", &Self::theirChatBubblePrefab, required)
      .field("theirGroupChatBubblePrefab", &Self::theirGroupChatBubblePrefab, required)
      .field("chatBubbleGroup", &Self::chatBubbleGroup, required)
      .field("buttonPrefab", &Self::buttonPrefab, required)
      .method("Continue", &Self::Continue);
}

void RizOdazChatInkParser::Init(const SideQuest& questIn) {
  quest = questIn;
  speakerTitle->text = quest.speaker;
  LayoutHeader();
  prepareActionButton();
  RemoveChildren();
  quest.questCompleted ? LayoutStory() : StartStory();
}

void RizOdazChatInkParser::prepareActionButton() {
  Object& button = actionButton->object();
  button.setActive(false);
  if (!quest.leadsToScene()) {
    // A quest without a scene loses the button altogether. The null reference is what EndDialog,
    // SetFocus and SelectActionButton test for.
    button.destroy();
    actionButton = nullptr;
    return;
  }
  setLabel(button, quest.actionButtonText);
  actionButton->onClick.add(
      *this, [this] { TransitionManager::to(quest.sceneToLoad, {.block = "START", .restoreStage = false}); });
}

void RizOdazChatInkParser::RemoveChildren() {
  for (Object* child : container->object().children()) child->destroy();
}

// If loading fails, story stays empty, canContinue is false and both ways of starting go straight
// to EndDialog.
void RizOdazChatInkParser::loadStory() {
  guarded([this] {
    // The name can end up in labels that read markup, so it is escaped to appear as it was typed.
    story.emplace(resources::load<InkProgram>(quest.inkJSONAsset),
                  InkStory::Variables{{"PlayerName", escapeMarkup(currentRun::playerName())}});
  });
}

void RizOdazChatInkParser::StartStory() {
  loadStory();
  RefreshView();
}

void RizOdazChatInkParser::LayoutStory() {
  loadStory();
  while (canContinue()) showNextLine();
  EndDialog();
  // For a completed quest EndDialog leaves the input animation alone, so the send button is hidden
  // here.
  sendBtn->setActive(false);
}

void RizOdazChatInkParser::Continue() {
  // With replies waiting, RefreshView would make the same buttons a second time.
  if (ended_ || !choiceButtons_.empty()) return SetFocus(true);
  RefreshView();
}

void RizOdazChatInkParser::RefreshView() {
  if (canContinue()) {
    showNextLine();
  } else if (story) {
    for (const std::string& choice : story->currentChoices()) CreateChoiceView(choice);
    // A chat whose scroll view cannot be used at the moment does not pull the selection to its
    // replies.
    if (!choiceButtons_.empty() && scrollView->object().get<Button>()->isInteractable()) SetFocus(true);
  }
  textInput->placeholder->text = choiceButtons_.empty() ? "Next message" : "Pick a reply";
  // Tested after the line was shown, so the press that brings the last line also ends the chat,
  // with no empty press after it.
  if (!story || (!story->canContinue() && story->currentChoices().empty())) EndDialog();
}

void RizOdazChatInkParser::showNextLine() {
  guarded([this] {
    const std::string line = story->Continue();
    // "Ned :: Hi" gives the speaker "ned" and the text "Hi". A line without the mark is shown
    // whole, with an empty speaker.
    const std::size_t mark = line.find(afterSpeaker);
    if (mark == std::string::npos) return CreateContentView(line, "");
    CreateContentView(std::string(trim(line.substr(mark + afterSpeaker.size()))),
                      toLower(trim(line.substr(0, mark))));
  });
}

void RizOdazChatInkParser::CreateContentView(const std::string& text, const std::string& speaker) {
  // A line without a speaker joins the open group, so after one from "ned" it goes below his. Only
  // another name, or no open group, starts a new one.
  if (!currentSpeakerGroup || (!speaker.empty() && speaker != currentSpeaker)) {
    currentSpeaker = speaker;
    currentSpeakerGroup = instantiate(chatBubbleGroup, container).get<SpeakerGroup>();
    currentSpeakerGroup->Init(speaker, quest.isGroupChat());
  }
  const Asset<Template>& theirs = quest.isGroupChat() ? theirGroupChatBubblePrefab : theirChatBubblePrefab;
  // Speakers arrive in lower case, so "You" in the story matches too.
  setLabel(instantiate(speaker == "you" ? yourChatBubblePrefab : theirs, currentSpeakerGroup->bubbleRoot),
           text);
  start(ScrollEOF(scrollView));
}

void RizOdazChatInkParser::CreateChoiceView(const std::string& text) {
  const Ref<Button> button = instantiate(buttonPrefab, container).get<Button>();
  setLabel(button->object(), text);
  // The index is taken before the button is added, so the first gets 0 and the numbers follow the
  // order of the story's choices.
  button->onClick.add(*this, [this, index = choiceButtons_.size()] { OnClickChoiceButton(index); });
  if (!choiceButtons_.empty()) {
    // Links neighbours both ways, so that the keys can move through the replies.
    button->up = choiceButtons_.back();
    choiceButtons_.back()->down = button;
  }
  choiceButtons_.push_back(button);
  currentSpeakerGroup = nullptr;  // the next line goes below the buttons, whoever says it
  start(ScrollEOF(scrollView));
}

void RizOdazChatInkParser::OnClickChoiceButton(std::size_t index) {
  // The buttons stay on show but can no longer be pressed. The list has to be empty before
  // RefreshView, or the next replies would be numbered on from the old ones and Continue would go
  // on waiting.
  for (const Ref<Button>& button : std::exchange(choiceButtons_, {})) button->interactable = false;
  story->choose(index);
  // With the list empty, this takes the selection off the disabled reply. RefreshView may then
  // move it to new ones.
  SetFocus(true);
  RefreshView();
}

void RizOdazChatInkParser::EndDialog() {
  ended_ = true;
  scrollView->object().get<Button>()->focusRing = false;  // it rings the send button, which now goes
  textInput->interactable = false;
  textInput->placeholder->text = "Conversation Ended";
  // A replayed chat skips this, so its action button stays hidden as prepareActionButton left it.
  if (!quest.questCompleted) {
    inputAnim->setBool("ChatActive", false);
    if (actionButton) actionButton->object().setActive(true);
    object().sendUpwards("SetNotification", false);
  }
  if (quest.sceneToLoad == tutorialScene) {
    log::info("added {}", tutorialScene);
    currentRun::setVisits(tutorialScene, 1);
  }
}

// Waiting replies come first, then the action button once EndDialog has switched ChatActive off,
// and otherwise the scroll view's button. Closing does nothing here, because ChatHead selects its
// own button.
void RizOdazChatInkParser::SetFocus(bool flag) {
  if (!flag) return;
  if (!choiceButtons_.empty()) return choiceButtons_.front()->select();
  if (actionButton && !inputAnim->getBool("ChatActive")) return actionButton->select();
  scrollView->object().get<Button>()->select();
}

void RizOdazChatInkParser::SelectActionButton() {
  // Only players on keys need the selection moved for them.
  if (input::usingKeys() && actionButton && actionButton->isInteractable()) actionButton->select();
}

Sequence RizOdazChatInkParser::Layout() {
  co_await endOfFrame();
  UiRect& window = *UiRect::of(object());
  // The pivot is the dot's place as a share of the width: a dot at 60 in a window 400 wide gives
  // 0.15. The width is read after the end of the frame, when the layout has settled.
  window.setPivot({dot->anchoredPosition().x / window.width(), window.pivot().y});
  window.setAnchoredPosition(hangingPoint);
}

Sequence RizOdazChatInkParser::ScrollDelay(float delay) {
  co_await seconds(delay);
  scrollView->setPosition(0);
}

void DadChatFooter::describe(Type<DadChatFooter>& type) {
  type.method("SelectActionButton", &DadChatFooter::SelectActionButton);
}

// The footer sits somewhere below the window it calls, so it searches upwards, once.
void DadChatFooter::onCreate() { rizOdazChat = object().getInParents<RizOdazChatInkParser>(); }

}  // namespace mt
