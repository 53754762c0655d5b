#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "narrative/commands/DialogCommands.h"

namespace mt {

// Repeats the story's latest line, so that a question stays in sight while it is answered.
class RizodazQuestionTitle : public Component {
 public:
  static void describe(Type<RizodazQuestionTitle>& type) {
    type.field("titleText", &RizodazQuestionTitle::titleText);
  }

  Ref<Text> titleText;

 private:
  void onEnable() override {
    said_ = SayCommand::SayDialogEvent.subscribe(this, &RizodazQuestionTitle::SayDialogListener);
  }

  void SayDialogListener(StoryCharacter*, const std::string& text) {
    if (!titleText) return said_.reset();
    titleText->text = text;
  }

  Subscription said_;
};

REGISTER_COMPONENT(RizodazQuestionTitle);

}  // namespace mt
