#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

class Text;

// For a component at or below a SayInput: the player has asked for what comes next.
class NextLineListener {
 public:
  virtual void OnNextLineEvent() = 0;

 protected:
  ~NextLineListener() = default;
};

// The typewriter. One request shows the rest of the line, and the next ends it.
class StoryWriter : public Component, public NextLineListener {
 public:
  static void describe(Type<StoryWriter>& type);

  virtual void Write(const std::string& line);
  void OnNextLineEvent() override;
  // Also while the whole line stands and waits for the player.
  bool IsWriting() const { return writing_; }
  bool IsWaitingForInput() const;

  Ref<Text> targetText;
  float writingSpeed = 70;         // characters a second; 0 shows a line at once
  float punctuationPause = 0.12f;  // seconds
  bool writeWholeWords = false;

 protected:
  void onUpdate() override;
  void onDisable() override { writing_ = false; }

 private:
  bool writing_ = false;
  float owed_ = 0;  // seconds of typing that have not been shown yet
};

}  // namespace mt
