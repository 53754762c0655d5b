#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class CanvasGroup;
class StoryCharacter;
class StoryFlowchart;
class StoryWriter;
class Text;

// The box in which lines are shown. It fades in with a line, and out and off when no other follows.
class SayBox : public Component {
 public:
  static void describe(Type<SayBox>& type);
  // The one last made active, or else the scene's first; its object may be switched off. Null without any.
  static Ref<SayBox> active();
  void makeActive();

  void open(StoryCharacter* speaker);
  // Ends when the player has read the line.
  Sequence say(std::string line);
  bool busy() const { return busy_; }
  float alpha() const;

  Ref<Text> nameText;
  Ref<Object> continueButton;  // shown while the line waits for the player
  float fadeDuration = 0.2f;   // seconds

 private:
  void onCreate() override;
  void onLateUpdate() override;

  Ref<StoryWriter> writer_;
  Ref<StoryFlowchart> flowchart_;
  Ref<CanvasGroup> group_;
  Ref<Object> menuDialog_;
  Ref<StoryCharacter> speaker_;
  bool busy_ = false;
  float lingering_ = 0;  // seconds for which it stays up in case another line follows
};

}  // namespace mt
