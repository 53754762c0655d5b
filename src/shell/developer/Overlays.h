#pragma once

#include <optional>
#include <string>

#include "state/Singleton.h"

namespace mt {

class TextField;

// A line to type on, which back-quote selects. It also logs what lies under each click.
class DebugLineHUD : public SingletonDad<DebugLineHUD> {
 public:
  static std::string AddParent(const Object& g);  // "Root>Menu>Play"
  void SetText(const std::optional<std::string>& txt);

 private:
  void onStart() override;
  void onUpdate() override;

  Ref<TextField> inputBox;
};

// Tints the outer two twentieths of its camera's picture, which a television may crop.
class TitleSafeAreaDisplay : public Component {
 public:
  static void describe(Type<TitleSafeAreaDisplay>& type);
  float alpha = 0.15f;

 private:
  void onLateUpdate() override;
};

// Helps to find out who switches an object on.
class LogWhenEnabled : public Component {
  void onEnable() override;
};

// Marks debugging panels, which remove themselves when the scene runs.
class UIDebugger : public Component {
  void onStart() override;
};

// Blank components, to hang an experiment on.
class GameSpeedDebug : public Component {};
class NewBehaviourScript : public Component {};
class HiResScreenShots : public Component {};

// Places to hang the authoring tools for chats and for the creator; they do nothing while the game runs.
class InkCompiler : public Component {
 public:
  static void describe(Type<InkCompiler>& type);

  std::string InkFilePath;
};
class BuildADadPrefabBuilder : public Component {};

}  // namespace mt
