#pragma once

#include "engine/core/Type.h"
#include "narrative/script/StoryCommand.h"
#include "narrative/stage/StoryStage.h"

namespace mt {

class CameraView;

// Shows a character at a position: fading in when he is not on stage yet, gliding there when he is.
struct PortraitCommand : StoryCommand {
  using PortraitChanged = Event<const PortraitChangeRecord&>;
  static inline PortraitChanged PortraitChangedEvent;

  static void describe(Type<PortraitCommand>& type);
  Sequence perform(StoryCursor& cursor) const override;
  void lint() const override;
  std::string characterNeeded() const override { return character; }

  std::string character;
  std::string position;
  std::string pose;  // his present one, or else his first, when empty
  Facing facing = Facing::None;
  bool wait = false;
};

// What the three camera commands share.
struct CameraCommand : StoryCommand {
  using CameraMoved = Event<const CameraView&>;

  static void describe(auto& type) {
    type.field("view", &CameraCommand::view, required).field("duration", &CameraCommand::duration);
  }
  std::string viewNeeded() const override { return view; }

  std::string view;
  float duration = 1;  // seconds
};

struct CameraPanCommand : CameraCommand {
  static inline CameraMoved CameraMovedEvent;

  Sequence perform(StoryCursor& cursor) const override;
};

struct CameraCutCommand : CameraPanCommand {
  CameraCutCommand() { duration = 0; }
};

struct CameraFadeCommand : CameraCommand {
  static inline CameraMoved CameraMovedEvent;

  Sequence perform(StoryCursor& cursor) const override;
};

}  // namespace mt
