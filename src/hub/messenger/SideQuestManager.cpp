/*
 * Turns the dates in the save into unlocked chats, builds a linked column of heads for them, and
 * keeps track of the one that is open. On start the unlocks are worked out first, because the
 * heads are made from the flags they set, and the heads fly in last. After that openChatHead is
 * the shared state: opening, closing, selection and chatIsOpen all go by it. Work put off to a
 * later moment checks it again, since a chat may have opened in between.
 */
#include "hub/messenger/SideQuestManager.h"

#include <numeric>
#include <ranges>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "hub/messenger/ChatHead.h"
#include "state/MainGameController.h"
#include "state/Utils.h"
#include "state/records/GameState.h"
#include "state/records/GlobalSave.h"

namespace mt {
namespace {

constexpr int unlocksPerDad = 2;
constexpr std::size_t headsBesideTopRow = 4;
constexpr float loweringDelay = 0.1f;  // seconds for which a closing head stays over the backdrop
constexpr float noneYetTime = 2.5f;    // seconds

RunState<Ref<SideQuestManager>> current;

// Dates beyond the second with the same dad add nothing: three dates with one dad and one with
// another make 2 + 1 = 3 unlocks.
int countUnlocks(const DateHistory& history) {
  int count = 0;
  for (const auto& [dad, dates] : history.DadDateMap) {
    const int earned = std::min(int(dates.size()), unlocksPerDad);
    log::info("This date's key is {}. And  this date's value count is {}. New value to add is now {}", dad,
              dates.size(), earned);
    count += earned;
  }
  return count;
}

// Leaves the shared generator as it found it.
std::vector<int> shuffledOrder(int count, int seed) {
  const random::State saved = random::state();
  random::seed(std::uint32_t(seed));
  std::vector<int> heap(count), order;
  std::iota(heap.begin(), heap.end(), 0);
  while (!heap.empty()) {
    // The numbers in the heap are all different, so erasing by value takes out just the one drawn,
    // and the result holds each index from 0 to count - 1 once.
    order.push_back(random::pick(heap));
    std::erase(heap, order.back());
  }
  random::setState(saved);
  return order;
}

// A quest without a scene never counts as visited, so its chat stays uncompleted.
bool hasVisitedSceneOf(const SideQuest& quest, GameState& run) {
  return !quest.sceneToLoad.empty() && run.GetSceneVisited(quest.sceneToLoad) > 0;
}

}  // namespace

REGISTER_COMPONENT(SideQuestManager);

void SideQuestManager::describe(Type<SideQuestManager>& type) {
  type.field("chatHeadPrefab", &SideQuestManager::chatHeadPrefab, required)
      .field("chatHeadAnchorPrefab", &SideQuestManager::chatHeadAnchorPrefab, required)
      .field("chatHeadAchorRoot", &SideQuestManager::chatHeadAchorRoot, required)
      .field("chatHeadRoot", &SideQuestManager::chatHeadRoot, required)
      .field("chatHeadOpenTarget", &SideQuestManager::chatHeadOpenTarget, required)
      .field("chatHeadTargetText", &SideQuestManager::chatHeadTargetText, required)
      .field("modalBG", &SideQuestManager::modalBG, required)
      .field("foreground", &SideQuestManager::foreground, required)
      .field("DefaultSelectable", &SideQuestManager::DefaultSelectable, required)
      .field("MessengerSelectable", &SideQuestManager::MessengerSelectable, required)
      .field("sideQuests", &SideQuestManager::sideQuests)
      .field("tutorialChat", &SideQuestManager::tutorialChat, required)
      .field("noneYet", &SideQuestManager::noneYet)
      .field("chatHeads", &SideQuestManager::chatHeads)
      .field("openChatHead", &SideQuestManager::openChatHead)
      .method("CloseChatHead", &SideQuestManager::closeOpenHead)
      .method("OpenNewest", &SideQuestManager::OpenNewest);
}

// Overwrites both flags of every quest in place, whatever they held before. Completion depends on
// the current run alone, while the global history only shifts where in the shuffled order this run
// begins.
void SideQuestManager::CalculateSideQuestUnlocks(const GlobalSave& globalState, GameState& currentGameState,
                                                 std::vector<SideQuest>& sideQuests) {
  log::info("Global save dateHist dateMap count found is {}",
            globalState.AllDadDateHistory.DadDateMap.size());
  const int everUnlocked = countUnlocks(globalState.AllDadDateHistory);
  const int unlocked = countUnlocks(currentGameState.dateHistory);
  log::info("Total unlocks are now: {}", everUnlocked);
  log::info("Current Run Unlocked is {}", unlocked);

  const int count = int(sideQuests.size());
  for (SideQuest& quest : sideQuests) {
    quest.questUnlocked = unlocked >= count;
    quest.questCompleted = hasVisitedSceneOf(quest, currentGameState);
  }
  // With nothing earned or everything unlocked, the order does not matter. An empty list also
  // leaves here, which keeps the remainder by count below from dividing by zero.
  if (unlocked == 0 || unlocked >= count) return;

  const auto& earlierDads = globalState.HallOfDads;
  // The oldest entry in the hall seeds the order, so it holds from run to run while that entry
  // stays in front. Until there is one, the current dad stands in.
  const std::vector<int> order = shuffledOrder(
      count, sideQuestSeed(earlierDads.empty() ? currentGameState.ririrod : earlierDads.front()));
  // The larger of the two keeps `first` from going negative, which would give a negative slot, if
  // the global history holds fewer unlocks than this run.
  const int total = std::max(everUnlocked, unlocked);
  const int first = total - unlocked;
  log::info("SideQuest: Count starts at {} from total {} minus currentRun {}", first, total, unlocked);
  log::info("SideQuest: Now start moved down to {}", first % count);
  for (int given = 0; given < unlocked; ++given) {
    // With 10 quests, 12 unlocks ever and 3 in this run, first is 9 and the slots are 9, 0 and 1.
    // As unlocked is below count here, no slot comes up twice.
    const int slot = (first + given) % count;
    log::info("SideQuest: Looking in slot {} out of {} with unlockedCount {} less than {}", slot, count,
              given, unlocked);
    sideQuests[order[slot]].questUnlocked = true;
  }
}

bool SideQuestManager::chatIsOpen() {
  const SideQuestManager* manager = *current;
  return manager && (manager->openChatHead || manager->closedInFrame_ == time::frameCount());
}

void SideQuestManager::onStart() {
  *current = this;
  const auto game = MainGameController::Instance();
  CalculateSideQuestUnlocks(game->GlobalSave(), *game->currentGameState, sideQuests);
  tutorialChat.questCompleted = hasVisitedSceneOf(tutorialChat, *game->currentGameState);
  InitChatHeads();

  // Goes from the back of the list, where the tutorial and the completed chats are, to the unread
  // ones in front. A completed head shares the number reached so far: with two unread chats, one
  // completed and an unread tutorial, the numbers from the back are 0, 0, 1 and 2. If the tutorial
  // is completed too, they are -1, -1, 0 and 1.
  int unread = -1;
  for (const Ref<ChatHead>& head : chatHeads | std::views::reverse) {
    if (!head->questData.questCompleted) ++unread;
    head->start(head->SetPosition(unread));
  }
}

void SideQuestManager::InitChatHeads() {
  // Two passes put the unread chats ahead of the completed ones, each group in the order of
  // sideQuests. The tutorial needs no unlock and comes last.
  for (const bool completed : {false, true}) {
    for (const SideQuest& quest : sideQuests) {
      if (quest.questUnlocked && quest.questCompleted == completed) InitChatHead(quest);
    }
  }
  InitChatHead(tutorialChat);
  ui::layOutNow();
}

void SideQuestManager::InitChatHead(const SideQuest& quest) {
  Object& anchor = instantiate(chatHeadAnchorPrefab, chatHeadAchorRoot);
  const Ref<ChatHead> head = instantiate(chatHeadPrefab, chatHeadRoot).get<ChatHead>();
  head->Init(UiRect::of(anchor), chatHeadOpenTarget, DefaultSelectable, quest, *this);

  Button& button = *head->chatHeadButton;
  // The size is read before this head is added, so it is the head's own index: 0 to 3 lead left to
  // one neighbour of the messenger control, later ones to another.
  const bool high = chatHeads.size() < headsBesideTopRow;
  Utils::ReNavButton(button, high ? MessengerSelectable->left : MessengerSelectable->down, "left");
  if (!chatHeads.empty()) {
    Button& previous = *chatHeads.back()->chatHeadButton;
    Utils::ReNavButton(button, &previous, "up");
    Utils::ReNavButton(previous, &button, "down");
  }
  chatHeads.push_back(head);
}

void SideQuestManager::OpenChatHead(ChatHead& ch) {
  // The old chat has to close before the new one is stored, because closeOpenHead acts on whatever
  // openChatHead holds.
  if (openChatHead != &ch) closeOpenHead();
  openChatHead = ch;
  ch.transform().setParent(foreground);
  chatHeadTargetText->text = ch.questData.speaker;
  // Switching it off first cuts short a closing that is still under way.
  modalBG->object().setActive(false);
  modalBG->object().setActive(true);
  ui::layOutNow();
}

void SideQuestManager::CloseChatHead(ChatHead& ch) {
  modalBG->setTrigger("Close");
  // The head stays in the foreground while the backdrop starts to close. If it has been opened
  // again by the time this runs, it must stay there, hence the check.
  after(loweringDelay, [this, head = Ref(ch)] {
    if (head != openChatHead) head->transform().setParent(chatHeadRoot);
  });
  openChatHead = nullptr;
  // Together with the consumed "Cancel", this lets chatIsOpen still answer true for the rest of
  // the frame.
  closedInFrame_ = time::frameCount();
  input::consume("Cancel");
}

void SideQuestManager::closeOpenHead() {
  if (openChatHead) openChatHead->ToggleOpen(false);
}

void SideQuestManager::onSelect() {
  log::info("Messenger selected");
  start(selectFirstHead());
}

// A head that has yet to fly in cannot take the selection. Unread heads fly in from the bottom, so the first
// that has arrived is the newest.
ChatHead* SideQuestManager::newestHead() const {
  const auto arrived = [](const Ref<ChatHead>& head) { return head->chatHeadButton->interactable; };
  const auto first = std::ranges::find_if(chatHeads, arrived);
  return first == chatHeads.end() ? nullptr : first->get();
}

Sequence SideQuestManager::selectFirstHead() {
  co_await endOfFrame();
  log::info("eof select first chat head");
  // A click that opened a chat in the meantime has given the selection to its window.
  if (openChatHead) co_return;
  if (ChatHead* head = newestHead()) head->chatHeadButton->select();
}

void SideQuestManager::OpenNewest() {
  if (openChatHead) return;
  if (ChatHead* head = newestHead()) return head->ToggleOpen(true);
  if (!noneYet) return;
  noneYet->setActive(true);
  // A second press restarts the wait. Without the stop, the first timer would hide the note too
  // early.
  hideNoneYet_.stop();
  hideNoneYet_ = after(noneYetTime, [note = noneYet] {
    if (note) note->setActive(false);
  });
}

}  // namespace mt
