/*
 * Places characters on the stage and moves the camera between named views. Each sequence looks up
 * what it needs in the scene, ends quietly if something is missing, and otherwise hands the work
 * to StoryStage or StoryCamera. The block is held for the whole of a camera move, but for a
 * portrait only when wait is set.
 */
#include "narrative/commands/StageCommands.h"

#include "engine/Engine.h"
#include "narrative/stage/CameraView.h"
#include "narrative/stage/StoryCamera.h"
#include "narrative/stage/StoryCharacter.h"

namespace mt {

REGISTER_COMMAND(PortraitCommand, "show");
// A second name for the same command; "show" and "move" behave alike.
[[maybe_unused]] static const bool alsoMoves =
    StoryCommand::add("move", &StoryCommand::make<PortraitCommand>);
REGISTER_COMMAND(CameraPanCommand, "pan");
// Inherits the pan's sequence with a duration that starts out as 0, so it also raises the pan's
// event.
REGISTER_COMMAND(CameraCutCommand, "view");
REGISTER_COMMAND(CameraFadeCommand, "fade");

void PortraitCommand::describe(Type<PortraitCommand>& type) {
  type.field("character", &PortraitCommand::character, required)
      .field("position", &PortraitCommand::position, required)
      .field("pose", &PortraitCommand::pose)
      .field("facing", &PortraitCommand::facing)
      .field("wait", &PortraitCommand::wait);
}

Sequence PortraitCommand::perform(StoryCursor&) const {
  const Ref<StoryStage> stage = findFirst<StoryStage>();
  const Ref<StoryCharacter> who = StoryCharacter::find(character);
  if (!stage || !who) co_return;
  const PortraitChangeRecord change{who, who->findPortrait(pose), stage->findPosition(position), facing};
  const Tween arrival = stage->show(change);
  if (wait) co_await arrival;
  // With wait set, listeners hear of the change after the arrival; without it, while the portrait
  // may still be on its way.
  PortraitChangedEvent.raise(change);
}

void PortraitCommand::lint() const {
  const Ref<StoryStage> stage = findFirst<StoryStage>(Search::IncludeInactive);
  if (!stage) source.fail("the scene has no stage");
  if (!stage->findPosition(position)) source.fail(unknownName("position", position, stage->positionNames()));
}

Sequence CameraPanCommand::perform(StoryCursor&) const {
  const Ref<CameraView> target = CameraView::find(view);
  if (!target || !StoryCamera::get()) co_return;
  const Task move = StoryCamera::get()->panTo(target->placement(), duration);
  // Raised before the wait, so listeners learn of the new view without waiting for the camera to
  // get there.
  CameraMovedEvent.raise(*target);
  co_await move;
}

Sequence CameraFadeCommand::perform(StoryCursor&) const {
  const Ref<CameraView> target = CameraView::find(view);
  if (!target || !StoryCamera::get()) co_return;
  const Task fade = StoryCamera::get()->fadeTo(target->placement(), duration);
  CameraMovedEvent.raise(*target);
  co_await fade;
}

}  // namespace mt
