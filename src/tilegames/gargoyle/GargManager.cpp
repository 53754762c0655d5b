#include "tilegames/gargoyle/GargManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "minigames/frame/ClockText.h"
#include "minigames/frame/GamePress.h"
#include "minigames/frame/MiniScoreScreen.h"
#include "shell/TransitionManager.h"
#include "shell/input/TamselHelper.h"
#include "story/MatchText.h"
#include "tilegames/gargoyle/GargMover.h"
#include "tilegames/gargoyle/GargPiece.h"
#include "tilegames/gargoyle/GargRules.h"

namespace mt {
namespace {

constexpr int timeoutRank = 2;
constexpr Vec2 cursorHotSpot{25, 15};

// World units.
constexpr float firstLockHeight = -1.5f;
constexpr float firstHoverHeight = -0.75f;
constexpr float pieceHeight = 0.54f;
constexpr float handsInFront = 2;
constexpr float reach = 100;

bool touching() { return TamselHelper::GetInputMode() == TamselHelper::InputMode::TOUCH; }

void freeCursor(bool free) {
  cursor::setVisible(free);
  cursor::setLock(free ? cursor::Lock::None : cursor::Lock::Confined);
}

}  // namespace

REGISTER_COMPONENT(GargManager);

void GargManager::describe(Type<GargManager>& type) {
  using Self = GargManager;
  type.field("gPiece1", &Self::gPiece1, required)
      .field("gPiece2", &Self::gPiece2, required)
      .field("gPiece3", &Self::gPiece3, required)
      .field("TryPieceFailSFX", &Self::TryPieceFailSFX, required)
      .field("TryPieceWinSFX", &Self::TryPieceWinSFX, required)
      .field("WinSFX", &Self::WinSFX, required)
      .field("EndSFX", &Self::EndSFX, required)
      .field("WooshSFX", &Self::WooshSFX, required)
      .field("camera", &Self::camera, required)
      .field("CursorParent", &Self::CursorParent, required)
      .field("RotSprite", &Self::RotSprite, required)
      .field("PointerSprite", &Self::PointerSprite, required)
      .field("GrabSprite", &Self::GrabSprite, required)
      .field("SelectCursorParent", &Self::SelectCursorParent, required)
      .field("RotationTouchControls", &Self::RotationTouchControls, required)
      .field("CursorTex", &Self::CursorTex, required)
      .field("bannerText", &Self::bannerText, required)
      .field("timeText", &Self::timeText, required)
      .field("ScoreScreen", &Self::ScoreScreen, required)
      .field("VictoryScene", &Self::VictoryScene, required)
      .field("FailScene", &Self::FailScene, required)
      .field("MenuExitScene", &Self::MenuExitScene, required)
      .field("VictoryBlock", &Self::VictoryBlock)
      .field("FailBlock", &Self::FailBlock)
      .field("MenuExitBlock", &Self::MenuExitBlock)
      .field("currentPiece", &Self::currentPiece)
      .field("timer", &Self::timer)
      .field("End", &Self::End)
      .field("correctCount", &Self::correctCount)
      .method("SetExitToMenu", &Self::SetExitToMenu)
      .method("Restart", &Self::Restart)
      .method("PressFireButton", &Self::PressFireButton)
      .method("PressRotateLeft", &Self::PressRotateLeft)
      .method("PressRotateRight", &Self::PressRotateRight)
      .method("PressRotateUp", &Self::PressRotateUp);
}

void GargManager::onStart() {
  TryPieceWinSFX->pitch /= 2;
  *mouseMove = true;
  *startPointY = firstHoverHeight;
  *lockPointY = firstLockHeight;
  *correctPiece = gPiece1;
  timeText->object().setActive(false);
  RotationTouchControls->setActive(false);
}

void GargManager::onUpdate() {
  showHands();
  if (loadedScene) return;
  KeyInputActive = TamselHelper::KeyInputMode();
  showCursor();

  timer += time::delta();
  if (!gamestart) countDown();
  if (!gamestart) return;
  timeText->object().setActive(true);
  timeText->setText(clockText(End - timer));
  if (fireRequested()) {
    if (SelectCursorParent->activeSelf())
      log::info("Just checked again for GargManager swipes from {}", name());
    else
      log::info("Just checked for GargManager swipes from {}", name());
    Fire();
  }

  if (win) {
    finish(repairRank(timer), VictoryScene, VictoryBlock);
    WinSFX->play();
  } else if (timer >= End) {
    finish(timeoutRank, FailScene, FailBlock);
    EndSFX->play();
  }
}

GargPiece* GargManager::heldPiece() const {
  GargPiece* piece = currentPiece ? currentPiece->tryGet<GargPiece>() : nullptr;
  return piece && piece->selected && !piece->isLocked ? piece : nullptr;
}

Object* GargManager::pointedAt() const {
  const auto hit = physics::raycast(camera->screenRay(input::mousePosition()), reach);
  return hit ? &hit->object() : nullptr;
}

void GargManager::showHands() {
  const GargPiece* piece = loadedScene ? nullptr : heldPiece();
  const bool turning = piece && !piece->isTrying;
  RotationTouchControls->setActive(turning && touching());
  RotSprite->setActive(turning && !touching());
  PointerSprite->setActive(turning && !touching());
  GrabSprite->setActive(piece && piece->isTrying && !touching());
  if (piece)
    CursorParent->setPosition(
        moveTowards(piece->transform().position(), camera->transform().position(), handsInFront));
}

void GargManager::showCursor() {
  freeCursor(!KeyInputActive && !GrabSprite->activeSelf());
  TurnOnCursor(touching() || (!heldPiece() && pointedAt()));
}

void GargManager::TurnOnCursor(bool on) {
  const Asset<Sprite> image = on ? CursorTex : nullptr;
  if (cursor::image() != image) cursor::setImage(image, cursorHotSpot);
}

void GargManager::countDown() {
  gamestart = timer >= 0;
  bannerText->object().setActive(timer >= -3 && !gamestart);
  bannerText->setText(timer < -1 ? "FIX THAT GARG!!" : "START!!");
}

bool GargManager::fireRequested() const {
  const bool choosing = SelectCursorParent->activeSelf();
  if (!choosing && input::negativeButtonDown("Vertical")) return true;
  if (touching()) return choosing && TamselHelper::CheckForSwipes() == TamselHelper::SwipeResults::TAP;
  return gamePress();
}

void GargManager::Fire() {
  if (GargPiece* held = heldPiece()) {
    woosh(0.9f, 1.1f);
    return held->gargFire();
  }
  Ref<Object> chosen = pointedAt();
  if (KeyInputActive) chosen = SelectCursorParent->get<GargMover>()->GotPiece;
  if (!chosen) return;
  woosh(0.9f, 1.1f);
  log::info("selected {}", chosen->name);
  currentPiece = chosen;
  if (GargPiece* piece = chosen->tryGet<GargPiece>()) piece->gargSelected();
}

void GargManager::PressRotateLeft() {
  if (GargPiece* piece = heldPiece()) piece->TurnLeft();
}

void GargManager::PressRotateRight() {
  if (GargPiece* piece = heldPiece()) piece->TurnRight();
}

void GargManager::PressRotateUp() {
  if (GargPiece* piece = heldPiece()) piece->Flip();
}

void GargManager::woosh(float lowestPitch, float highestPitch, float volume) {
  WooshSFX->pitch = random::range(lowestPitch, highestPitch);
  WooshSFX->volume = volume;
  WooshSFX->play();
}

void GargManager::PieceFit() {
  ++correctCount;
  *lockPointY += pieceHeight;
  *startPointY += pieceHeight;
  *correctPiece = correctCount == 1 ? gPiece2 : gPiece3;
  if (correctCount < pieceCount) return;
  log::info("YOU WIN MOTHER FISHER");
  bannerText->setText("SUCCESS!!");
  bannerText->object().setActive(true);
  win = true;
}

void GargManager::finish(int rank, const std::string& scene, const std::string& block) {
  loadedScene = true;
  bannerText->object().setActive(false);
  freeCursor(true);
  TurnOnCursor(false);
  ScoreScreen->BeginScoreScreen(
      rank, [to = _exitToMenu ? MenuExitScene : scene, at = _exitToMenu ? MenuExitBlock : block] {
        TransitionManager::to(to, {.block = at});
      });
}

void GargManager::Restart() { scenes::load("Gargoyle"); }

}  // namespace mt
