/*
 * Plays ink chats, both as lint checks and for a caller who wants to see the lines. chatsEnd walks
 * through every choice of each chat, and questsAreWhole checks that the side quests in built
 * content name a chat that loads and a scene that exists. playChat follows a single path and
 * prints it.
 */
#include "playtest/Chats.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "hub/messenger/SideQuestManager.h"
#include "narrative/chat/InkStory.h"
#include "playtest/Lint.h"

namespace mt {
namespace {

constexpr int mostChoicesPlayed = 1000;
constexpr int mostChoicesInAChat = 20;  // on one path

void checkEveryPath(InkStory story, int choicesMade = 0) {
  // Twenty choices on one path are allowed, and the twenty-first fails. Without the bound, a chat
  // that leads back to an earlier choice would recurse without end.
  if (choicesMade > mostChoicesInAChat)
    throw Error("a path is not over after {} choices", mostChoicesInAChat);
  while (story.canContinue()) {
    const std::string line = story.Continue();
    if (!contains(line, "::")) throw Error("the line \"{}\" names no speaker", line);
  }
  for (std::size_t i = 0; i < story.currentChoices().size(); ++i) {
    // Choosing moves a story on, so each choice is made on a copy and the next one starts from the
    // same point.
    InkStory branch = story;
    branch.choose(i);
    checkEveryPath(std::move(branch), choicesMade + 1);
  }
}

const LintCheck chatsEnd([](Lint& lint) {
  for (const std::string& name : resources::names(InkProgram::folder)) {
    lint.attempt(resources::locate(InkProgram::folder, name)->label,
                 [&] { checkEveryPath(InkStory(resources::load<InkProgram>(name))); });
  }
});

const LintCheck questsAreWhole([](Lint& lint, const BuiltContent& built) {
  for (const Object* root : built.roots) {
    for (const auto* manager : root->getAllInChildren<SideQuestManager>(Search::IncludeInactive)) {
      std::vector<SideQuest> quests = manager->sideQuests;
      // The tutorial chat is kept apart from the list, so it is added here to get the same checks.
      quests.push_back(manager->tutorialChat);
      for (const SideQuest& quest : quests) {
        lint.attempt(built.file, [&] {
          resources::load<InkProgram>(quest.inkJSONAsset);
          if (quest.leadsToScene() && !scenes::exists(quest.sceneToLoad)) {
            throw Error("{}", unknownName("scene", quest.sceneToLoad, scenes::names()));
          }
        });
      }
    }
  }
});

}  // namespace

void playChat(InkStory story, const std::function<void(const std::string&)>& print) {
  for (int choicesMade = 0; choicesMade < mostChoicesPlayed; ++choicesMade) {
    while (story.canContinue()) print(story.Continue());
    const std::vector<std::string> choices = story.currentChoices();
    if (choices.empty()) return;
    for (const std::string& choice : choices) print("* " + choice);
    story.choose(0);
  }
  throw Error("the chat is not over after {} choices", mostChoicesPlayed);
}

}  // namespace mt
