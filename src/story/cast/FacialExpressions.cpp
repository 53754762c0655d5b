/*
 * Lays a face, a blink patch and a mouth patch over a portrait, each driven by its own task. The
 * first portrait change, or restore, creates them; until then the expression and dialog listeners
 * do nothing. An expression change swaps the face and applies the two Restricted lists, and a
 * spoken line starts the mouth. The expression listener records currentExpression, which the
 * dialog listener later tests to decide whether he may talk.
 */
#include "story/cast/FacialExpressions.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "narrative/commands/DialogCommands.h"
#include "narrative/commands/StageCommands.h"
#include "narrative/stage/StoryCharacter.h"
#include "shell/kit/ImageBehaviours.h"
#include "state/Utils.h"
#include "story/commands/CastCommands.h"

namespace mt {
namespace {

constexpr float swapDelay = 0.25f;  // seconds
constexpr float eyesShut = 0.06f, eyesHalfShut = 0.05f;
constexpr float shortestGaze = 0.5f, longestGaze = 3;
constexpr float mouthStep = 0.1f;
constexpr int wordsPerCycle = 4;

bool lists(const std::vector<std::string>& expressions, const std::string& expression) {
  return std::ranges::find(expressions, expression) != expressions.end();
}

// No sprite hides the patch.
void showPatch(Image& patch, const Asset<Sprite>& sprite) {
  patch.sprite = sprite;
  patch.setEnabled(sprite != nullptr);
}

}  // namespace

REGISTER_COMPONENT(FacialExpressions);

void FacialExpressions::describe(Type<FacialExpressions>& type) {
  using Self = FacialExpressions;
  type.field("faceTemplate", &Self::faceTemplate, required)
      .field("fullBlinkSprite", &Self::fullBlinkSprite)
      .field("halfBlinkSprite", &Self::halfBlinkSprite)
      .field("mouth1", &Self::mouth1)
      .field("mouth2", &Self::mouth2)
      .field("RestrictedBlinks", &Self::RestrictedBlinks)
      .field("RestrictedMouths", &Self::RestrictedMouths);
}

void FacialExpressions::onCreate() {
  using Self = FacialExpressions;
  log::info("Facial Expressions woke up on {}", name());
  character = object().get<StoryCharacter>();
  keep(PortraitCommand::PortraitChangedEvent.subscribe(this, &Self::PortraitChangedListener));
  keep(ExpressionChange::OnChangedEvent.subscribe(this, &Self::FacialExpressionChangedListener));
  // With either mouth sprite unset, dialog is not listened to and the mouth is never animated.
  if (mouth1 && mouth2) keep(SayCommand::SayDialogEvent.subscribe(this, &Self::SayDialogListener));
}

void FacialExpressions::PortraitChangedListener(const PortraitChangeRecord& options) {
  if (options.character == character) CreateExpressionObject();
}

// The face is a child of the portrait, so it needs no fitting when the portrait moves or changes pose.
void FacialExpressions::CreateExpressionObject() {
  // Called on every portrait change, but the face is made only once, and not before there is a
  // portrait to hold it.
  if (expressionImage || !character->portraitImage) return;
  log::info("Created a new expression object");
  Object& expressionObj = instantiate(faceTemplate, &character->portraitImage->transform());
  expressionObj.name = name() + "_Face";
  expressionObj.get<ImageNullDisable>()->defaultAlternative = findFace(defaultExpression);
  expressionImage = expressionObj.get<Image>();
  blinkImage = expressionObj.child("Blink")->get<Image>();
  mouthImage = expressionObj.child("Mouth")->get<Image>();
  blinkImage->object().name = name() + "_blink";
  mouthImage->object().name = name() + "_mouth";
  BootstrapBlink();
}

void FacialExpressions::restore(const std::string& expression) {
  CreateExpressionObject();
  if (!expressionImage) return;
  // Set directly, because the listener's own swap shows the face only after swapDelay. The
  // listener is still needed for currentExpression and for the blink and mouth rules.
  expressionImage->sprite = findFace(expression);
  FacialExpressionChangedListener(name(), expression);
}

// Faces are looked up by object name and expression, so renaming the object changes which sprites
// are found.
Asset<Sprite> FacialExpressions::findFace(const std::string& expression) const {
  return resources::find<Sprite>(Utils::CombinePath({"Image", "FacialExpressions", name(), expression}));
}

void FacialExpressions::FacialExpressionChangedListener(const std::string& characterName,
                                                        const std::string& expression) {
  if (characterName != name() || !expressionImage) return;
  // An expression without a sprite keeps the old face and currentExpression, yet the blink and
  // mouth rules below still apply to it. Repeating the current expression does not restart the
  // swap.
  if (const Asset<Sprite> face = findFace(expression); face && expression != currentExpression) {
    currentExpression = expression;
    // A swap still waiting would otherwise lay its older face over the new one.
    swap_.stop();
    swap_ = start(UpdateExpression(face));
  }
  if (lists(RestrictedBlinks, expression)) {
    blinkSequence.stop();
    // The loop may have been stopped with the eyes shut, so the patch has to be cleared as well.
    showPatch(*blinkImage, nullptr);
  } else if (blinkSequence.done()) {
    // The blink loop never ends by itself, so it is done only after a stop. A loop that is still
    // running keeps its rhythm.
    BootstrapBlink();
  }
  if (lists(RestrictedMouths, expression)) closeMouth();
}

Sequence FacialExpressions::UpdateExpression(Asset<Sprite> face) {
  log::info("Told to set expression to {}", face->name);
  co_await seconds(swapDelay);
  showPatch(*expressionImage, face);
  // The cleanup waits another 0.25 seconds after the swap. If a newer expression stops this task
  // before then, its own run does the cleanup.
  co_await seconds(swapDelay);
  resources::freeUnused();
}

void FacialExpressions::SayDialogListener(const StoryCharacter* speaker, const std::string& text) {
  if (!mouthImage) return;
  // Comes before the speaker check, so a line from anyone else also shuts his mouth.
  closeMouth();
  if (speaker != character.get()) return;
  // Words are spaces plus one: 11 spaces make 12 words and 12 / 4 = 3 cycles. Fewer than four
  // words give 0 cycles, and the mouth stays shut.
  const int words = int(std::ranges::count(text, ' ')) + 1;
  const int cycles = words / wordsPerCycle;
  log::info("WORD AMOUNT: {}, MOUTH MOVES: {}, current expression : {}", words, cycles, currentExpression);
  if (RestrictedMouths.empty()) return;
  const auto restriction = std::ranges::find(RestrictedMouths, currentExpression);
  const bool talks = restriction == RestrictedMouths.end();
  log::info("MOUTH TEST : {}", talks ? -1 : restriction - RestrictedMouths.begin());
  if (talks) mouthSequence = start(MouthAnimation(cycles));
}

void FacialExpressions::closeMouth() {
  mouthSequence.stop();
  showPatch(*mouthImage, nullptr);
}

Sequence FacialExpressions::BlinkAnimation() {
  while (true) {
    showPatch(*blinkImage, fullBlinkSprite);
    co_await seconds(eyesShut);
    showPatch(*blinkImage, halfBlinkSprite);
    co_await seconds(eyesHalfShut);
    showPatch(*blinkImage, nullptr);
    // The eyes stay open for a random 0.5 to 3 seconds, so that characters do not blink in step.
    co_await seconds(random::range(shortestGaze, longestGaze));
  }
}

Sequence FacialExpressions::MouthAnimation(int cycles) {
  const Asset<Sprite> blank;
  // Nine shapes of 0.1 seconds make a cycle of about 0.9 seconds. The last two are blank, so the
  // mouth is shut when the sequence ends.
  const std::vector cycle{mouth1, mouth2, blank, mouth1, blank, mouth2, mouth1, blank, blank};
  for (; cycles > 0; --cycles) {
    for (const Asset<Sprite>& shape : cycle) {
      showPatch(*mouthImage, shape);
      co_await seconds(mouthStep);
    }
  }
}

}  // namespace mt
