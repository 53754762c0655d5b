#pragma once

#include <string>

#include "engine/scene/Resources.h"

namespace mt {

class Sprite;
struct Ririrod;

// A chat in the messenger, and the scene that it leads to.
struct SideQuest {
  static void describe(Type<SideQuest>& type);

  bool isGroupChat() const { return speaker.find(',') != std::string::npos; }
  bool leadsToScene() const { return !sceneToLoad.empty() && !actionButtonText.empty(); }

  std::string sceneToLoad;  // a visit to it completes the quest
  std::string actionButtonText;
  Asset<Sprite> thumbnail;
  std::string inkJSONAsset;  // a name in content/chats; read by the window, so a broken chat spares the hub
  std::string speaker;
  bool questCompleted = false;
  bool questUnlocked = false;
};

// The same for every dad of the same name, so that one player's quests keep their order from run to run.
int sideQuestSeed(const Ririrod& dad);

}  // namespace mt
