#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace mt {

class CameraView;
struct PortraitChangeRecord;

// A vector as it is saved.
struct SerializableVector3 {
  static std::string savedName() { return "SerializableVector3"; }
  static void describe(auto& type) {
    using Self = SerializableVector3;
    type.field("x", &Self::x).field("y", &Self::y).field("z", &Self::z);
  }

  static SerializableVector3 from(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
  operator Vec3() const { return {x, y, z}; }
  std::string ToString() const;

  float x = 0, y = 0, z = 0;
};

// A rotation as it is saved.
struct SerializableQuaternion {
  static std::string savedName() { return "SerializableQuaternion"; }
  static void describe(auto& type) {
    using Self = SerializableQuaternion;
    type.field("x", &Self::x).field("y", &Self::y).field("z", &Self::z).field("w", &Self::w);
  }

  static SerializableQuaternion from(Quat turn) { return {turn.x, turn.y, turn.z, turn.w}; }
  operator Quat() const { return {w, x, y, z}; }
  std::string ToString() const;

  float x = 0, y = 0, z = 0, w = 0;
};

// One character on the stage, by names.
struct ActorState {
  static std::string savedName() { return "ActorState"; }
  static void describe(auto& type) {
    type.field("CharacterName", &ActorState::CharacterName)
        .field("Pose", &ActorState::Pose)
        .field("StageLocation", &ActorState::StageLocation)
        .field("Facing", &ActorState::Facing)
        .field("FacialExpression", &ActorState::FacialExpression);
  }

  std::string CharacterName;
  std::string Pose;  // empty for one who has only changed expression
  std::string StageLocation;
  std::string Facing;
  std::string FacialExpression;
};

// What a story has put on screen and where it stands, so that a continued save can rebuild the scene.
struct BrackleGameState {
  static std::string savedName() { return "BrackleGameState"; }
  static void describe(auto& type) {
    type.field("StageMap", &BrackleGameState::StageMap)
        .field("ActorList", &BrackleGameState::ActorList)
        .field("currentActor", &BrackleGameState::currentActor)
        .field("currentExpression", &BrackleGameState::currentExpression)
        .field("stringBrackleVars", &BrackleGameState::stringBrackleVars)
        .field("floatBrackleVars", &BrackleGameState::floatBrackleVars)
        .field("targetViewName", &BrackleGameState::targetViewName)
        .field("targetViewPosition", &BrackleGameState::targetViewPosition)
        .field("targetViewRotation", &BrackleGameState::targetViewRotation)
        .field("targetViewSize", &BrackleGameState::targetViewSize)
        .field("currentBlockName", &BrackleGameState::currentBlockName)
        .field("currentCommandIndex", &BrackleGameState::currentCommandIndex)
        .field("currentMusicPlaying", &BrackleGameState::currentMusicPlaying)
        .field("currentSayDialogUI", &BrackleGameState::currentSayDialogUI)
        .field("currentMenuDialogUI", &BrackleGameState::currentMenuDialogUI);
  }

  void SaveStageStatePortrait(const PortraitChangeRecord& o);
  void SaveStageStateFacialExpression(const std::string& character, const std::string& expression);
  void SaveCameraState(const CameraView& targetView);
  void SaveSong(const std::string& clipName) { currentMusicPlaying = clipName; }
  void SaveSayDialog(const std::string& sayDialog) { currentSayDialogUI = sayDialog; }
  void SaveMenuDialog(const std::string& menuDialog) { currentMenuDialogUI = menuDialog; }
  void setResumePoint(const std::string& blockName, int commandIndex);
  // Forgets the characters, and nothing else.
  void ClearStage();

  // Puts camera, stage, dialogs and music back at once. Whatever the scene lacks is left out.
  void SetGameState() const;

  OrderedMap<std::shared_ptr<ActorState>> StageMap;
  std::vector<std::shared_ptr<ActorState>> ActorList;  // an entry for each capture
  std::shared_ptr<ActorState> currentActor;
  std::shared_ptr<ActorState> currentExpression;
  OrderedMap<std::string> stringBrackleVars;  // these two are part of the save format; they stay empty
  OrderedMap<float> floatBrackleVars;
  std::string targetViewName;  // empty until the camera has been sent to a view
  SerializableVector3 targetViewPosition;
  SerializableQuaternion targetViewRotation;
  float targetViewSize = 0;
  std::string currentBlockName = "START";
  int currentCommandIndex = 0;
  std::string currentMusicPlaying;  // "STOP" once it was stopped
  std::string currentSayDialogUI;
  std::string currentMenuDialogUI;

 private:
  const std::shared_ptr<ActorState>& capture(const std::string& character);
  void SetCameraState() const;
  void SetStageState() const;
  void SetSayDialog() const;
  void SetMenuDialog() const;
  void SetSong() const;
};

}  // namespace mt
