#pragma once

#include "tilegames/drosk/TileGame.h"
#include "tilegames/drosk/patterns/LevelChooser.h"
#include "tilegames/drosk/patterns/PatternRow.h"

namespace mt {

// Builds one board, keeps the camera on it, and clears it away.
class BoardManager : public Component {
 public:
  static void describe(Type<BoardManager>& type);

  void SetupScene(int level);
  void ClearBoard();

  Ref<DROSKPlayerController> activeCharacter;
  PatternRow board;
  bool boardOverflow = false;  // it does not fit the view, so the camera pans

 private:
  void onFixedUpdate() override;
  void fitCamera();

  PlayerSetup player;
  LevelChooser levels;
  Ref<Transform> patternParentContainer;

  Vec3 cameraXMaxPosition, cameraXMinPosition;  // the pan's start and end
  float initialCharacterZPosition = 0;
  float oldt = 0;  // smoothed progress, 0 to 1
};

}  // namespace mt
