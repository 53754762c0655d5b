#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"

namespace mt {

class AudioSource;
class Camera;
class GargPiece;
class MatchText;
class MiniScoreScreen;
class Sprite;

// The gargoyle's repair against the clock: three pieces to be chosen, turned and tried, bottom first.
class GargManager : public Component {
 public:
  static constexpr int pieceCount = 3;
  static inline RunState<float> lockPointY;   // world height at which the next piece goes on
  static inline RunState<float> startPointY;  // and at which a held one hovers
  static inline RunState<bool> mouseMove;     // a held piece turns with the mouse
  static inline RunState<Ref<GargPiece>> correctPiece;

  static void describe(Type<GargManager>& type);

  void SetExitToMenu() { _exitToMenu = true; }
  void TurnOnCursor(bool on);
  // Tries the piece that is held, or else chooses one.
  void Fire();
  void PieceFit();
  void Restart();
  void PressFireButton() { Fire(); }
  void PressRotateLeft();
  void PressRotateRight();
  void PressRotateUp();
  void woosh(float lowestPitch, float highestPitch, float volume = 0.5f);

  Ref<GargPiece> gPiece1, gPiece2, gPiece3;
  Ref<Object> currentPiece;  // chosen last
  Ref<AudioSource> TryPieceFailSFX, TryPieceWinSFX, WinSFX, EndSFX, WooshSFX;
  Ref<Camera> camera;
  Ref<Transform> CursorParent;
  Ref<Object> RotSprite, PointerSprite, GrabSprite;
  Ref<Object> SelectCursorParent;  // active while a piece is to be chosen
  Ref<Object> RotationTouchControls;
  Asset<Sprite> CursorTex;
  Ref<MatchText> bannerText, timeText;
  Ref<MiniScoreScreen> ScoreScreen;
  std::string VictoryScene, VictoryBlock, FailScene, FailBlock, MenuExitScene, MenuExitBlock;
  float timer = 0;  // seconds of play; negative during the countdown
  float End = 666;

  int correctCount = 0;
  bool KeyInputActive = false;
  bool init = false;  // a piece has been chosen
  bool gamestart = false;
  bool win = false;
  bool loadedScene = false;  // it is over

 private:
  void onStart() override;
  void onUpdate() override;

  GargPiece* heldPiece() const;
  Object* pointedAt() const;
  void showHands();
  void showCursor();
  void countDown();
  bool fireRequested() const;
  void finish(int rank, const std::string& scene, const std::string& block);

  bool _exitToMenu = false;
};

}  // namespace mt
