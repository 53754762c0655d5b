/*
 * Shows a spoken line with its speaker's name and fades the box in and out around it. say() hands
 * the line to the StoryWriter and keeps busy_ up until the writer is done. onLateUpdate() turns
 * that flag into visibility, and switches the object off once it has faded and no block is
 * running.
 */
#include "narrative/dialog/SayBox.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "narrative/StoryFlowchart.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/StoryWriter.h"
#include "narrative/stage/StoryCharacter.h"
#include "narrative/stage/StoryStage.h"

namespace mt {
namespace {

constexpr float lingerTime = 0.1f;  // seconds

RunState<Ref<SayBox>> activeBox;

// Lowers a flag however its scope ends, also when the sequence that holds it is stopped.
struct Lowering {
  ~Lowering() {
    // The flag is a member of the box, so it must not be written once the box is gone.
    if (owner) *flag = false;
  }
  Ref<SayBox> owner;
  bool* flag;
};

}  // namespace

REGISTER_COMPONENT(SayBox);

void SayBox::describe(Type<SayBox>& type) {
  type.field("nameText", &SayBox::nameText, required)
      .field("continueButton", &SayBox::continueButton, required)
      .field("fadeDuration", &SayBox::fadeDuration)
      .property("busy", &SayBox::busy);
}

Ref<SayBox> SayBox::active() {
  if (!*activeBox) *activeBox = findFirst<SayBox>(Search::IncludeInactive);
  return *activeBox;
}

void SayBox::makeActive() { *activeBox = this; }
float SayBox::alpha() const { return group_ ? group_->alpha : 0; }

void SayBox::onCreate() {
  writer_ = object().getInChildren<StoryWriter>();
  group_ = object().get<CanvasGroup>();
  group_->alpha = 0;
  menuDialog_ = findObject("MenuDialog", Search::IncludeInactive);
}

void SayBox::open(StoryCharacter* speaker) {
  object().setActive(true);
  nameText->text = speaker ? speaker->nameText : "";
  // The exchange remembers the new speaker and yields the last one, so a speaker's second line in
  // a row moves no spotlight. A narrator's line does not reach the exchange: after Ann, narrator,
  // Ann, she is still the last speaker. "you" is remembered but gets no spotlight.
  if (!speaker || std::exchange(speaker_, speaker) == speaker || speaker->name() == "you") return;
  for (StoryStage* stage : findAll<StoryStage>()) stage->spotlight(*speaker);
}

Sequence SayBox::say(std::string line) {
  busy_ = true;
  const Lowering whenDone{this, &busy_};
  // A local reference, so that the loop reads no member of a box that may go away between frames.
  const Ref<StoryWriter> writer = writer_;
  writer->Write(line);
  while (writer && writer->IsWriting()) co_await nextFrame();
}

void SayBox::onLateUpdate() {
  // Bridges the short gap between two lines, which would otherwise start a fade.
  lingering_ = busy_ ? lingerTime : lingering_ - time::realDelta();
  if (menuDialog_ && menuDialog_->get<MenuBox>()->DisplayedOptionsCount() > 0) {
    // Options on offer start the fade-out at once, even during a line.
    lingering_ = 0;
    object().broadcast("sendHeight", menuDialog_);
  }
  const float goal = lingering_ > 0 ? 1 : 0;
  // At a fadeDuration of 0.2, a frame of 0.05 seconds moves alpha by 0.25, so the fade takes four
  // such frames. A duration of 0 jumps straight to the goal.
  group_->alpha = moveTowards(group_->alpha, goal, fadeDuration > 0 ? time::realDelta() / fadeDuration : 1);
  continueButton->setActive(busy_ && writer_->IsWaitingForInput());
  // It stays on while the story goes on, so that fast-forward lasts through a fade or a pause.
  if (group_->alpha > 0 || goal > 0) return;
  if (!flowchart_) flowchart_ = StoryFlowchart::current();
  if (!flowchart_ || !flowchart_->HasExecutingBlocks()) object().setActive(false);
}

}  // namespace mt
