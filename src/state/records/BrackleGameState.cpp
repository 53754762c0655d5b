/*
 * Records what a story shows, as names and plain numbers, and puts it back into a loaded scene.
 * The Save methods overwrite the latest state as the story runs; SetGameState later looks the
 * names up in the scene and applies camera, stage, dialogs and music in turn. A name that finds
 * nothing skips its own part and leaves the others to go on. The block and command to resume at
 * are only stored here, and SetGameState does not act on them.
 */
#include "state/records/BrackleGameState.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "narrative/StoryMusicPlayer.h"
#include "narrative/dialog/MenuBox.h"
#include "narrative/dialog/SayBox.h"
#include "narrative/stage/StoryCamera.h"
#include "narrative/stage/StoryCharacter.h"
#include "narrative/stage/StoryStage.h"
#include "shell/services/ResourcesPreloader.h"
#include "state/MainGameController.h"
#include "state/StoryMaps.h"
#include "state/Utils.h"
#include "story/cast/FacialExpressions.h"

namespace mt {
namespace {

constexpr float musicFade = 1;  // seconds

// The numbers may come out of a save file. A comparison with NaN fails, as it should here.
bool isUsable(const ViewPlacement& view) {
  // The limit also rejects infinite values. A rotation must have a length within 0.01 of 1, so the
  // all-zero default, with length 0, fails.
  constexpr float farthest = 1e6f;
  return glm::length(view.position) < farthest && std::abs(glm::length(view.rotation) - 1) < 0.01f &&
         view.size > 0 && view.size < farthest;
}

Facing facingNamed(std::string_view name) {
  const OrderedMap<Facing> facings = Utils::FillFacingMap();
  const Facing* facing = facings.find(name);
  // An empty or unknown name from a save gives None, which leaves the portrait facing as it does.
  return facing ? *facing : Facing::None;
}

template <class Dialog>
Ref<Dialog> findDialog(const std::string& name) {
  // Inactive objects are searched too, as a dialog that is not in use may be switched off.
  const Ref<Object> object = name.empty() ? nullptr : findObject(name, Search::IncludeInactive);
  return object ? object->get<Dialog>() : nullptr;
}

}  // namespace

std::string SerializableVector3::ToString() const { return fmt::format("[{0}, {1}, {2}]", x, y, z); }

std::string SerializableQuaternion::ToString() const {
  return fmt::format("[{0}, {1}, {2}, {3}]", x, y, z, w);
}

const std::shared_ptr<ActorState>& BrackleGameState::capture(const std::string& character) {
  // The map holds one record per character, while the list grows with each call. Two changes of
  // one character give one map entry and two list entries that share the same record, so both show
  // the later values.
  std::shared_ptr<ActorState>& actor = StageMap[character];
  if (!actor) actor = std::make_shared<ActorState>(ActorState{character});
  // The reference points into ActorList and holds only until the list grows again. Callers copy
  // the pointer at once.
  return ActorList.emplace_back(actor);
}

void BrackleGameState::SaveStageStatePortrait(const PortraitChangeRecord& o) {
  if (!o.character || !o.portrait) return;
  currentActor = capture(o.character->name());
  currentActor->Pose = o.portrait->name;
  currentActor->StageLocation = o.toPosition ? o.toPosition->name : "";
  // None leaves a portrait as it faces, so the record must too.
  if (o.facing != Facing::None || currentActor->Facing.empty())
    currentActor->Facing = toValue(o.facing).asText();
}

void BrackleGameState::SaveStageStateFacialExpression(const std::string& character,
                                                      const std::string& expression) {
  // For a character without a portrait so far this makes a record with an empty Pose, which
  // SetStageState passes over.
  currentExpression = capture(character);
  currentExpression->FacialExpression = expression;
}

void BrackleGameState::SaveCameraState(const CameraView& targetView) {
  const ViewPlacement placement = targetView.placement();
  // A name that is not empty is what tells SetCameraState that the other three values were set.
  targetViewName = targetView.name();
  targetViewPosition = SerializableVector3::from(placement.position);
  targetViewRotation = SerializableQuaternion::from(placement.rotation);
  targetViewSize = placement.size;
}

void BrackleGameState::setResumePoint(const std::string& blockName, int commandIndex) {
  currentBlockName = blockName;
  currentCommandIndex = commandIndex;
}

void BrackleGameState::ClearStage() {
  // currentActor and currentExpression share ownership of their records, so the last ones stay
  // alive after both containers are emptied.
  StageMap.clear();
  ActorList.clear();
  Utils::logEntries({});
}

void BrackleGameState::SetGameState() const {
  SetCameraState();
  SetStageState();
  SetSayDialog();
  SetMenuDialog();
  SetSong();
}

void BrackleGameState::SetCameraState() const {
  const ViewPlacement view{targetViewPosition, targetViewRotation, targetViewSize};
  // Checked before the numbers: a save from before the first camera move has size 0 and a zero
  // rotation, and would otherwise be reported as damaged.
  if (targetViewName.empty()) return;
  if (!isUsable(view)) {
    return log::warning("The saved view is damaged: at {}, turned {}, size {}", targetViewPosition.ToString(),
                        targetViewRotation.ToString(), targetViewSize);
  }
  const Ref<StoryCamera> camera = StoryCamera::get();
  // A minigame's own camera has no use for the date's view.
  if (!camera || toLower(camera->name()) == "gamecamera") return;
  log::info("Target View Name: {}", targetViewName);
  // A duration of 0 puts the camera there at once, with no visible pan.
  camera->panTo(view, 0);
}

void BrackleGameState::SetStageState() const {
  const Ref<StoryStage> stage = MainGameController::FindStage();
  if (!stage) return;
  for (const auto& [name, actor] : StageMap) {
    const Ref<StoryCharacter> character = MainGameController::FindCharacterByName(name);
    // A record without a pose is skipped whole, its expression included, as there is no portrait
    // to show it on.
    if (!character || actor->Pose.empty()) continue;
    stage->show({character, character->findPortrait(actor->Pose), stage->findPosition(actor->StageLocation),
                 facingNamed(actor->Facing)},
                true);
    // Follows show(), so that the expression is applied to the portrait just put up. Not every
    // character has the component.
    if (auto* face = character->object().tryGet<FacialExpressions>()) face->restore(actor->FacialExpression);
  }
}

void BrackleGameState::SetSayDialog() const {
  if (const auto dialog = findDialog<SayBox>(currentSayDialogUI)) dialog->makeActive();
}

void BrackleGameState::SetMenuDialog() const {
  if (const auto dialog = findDialog<MenuBox>(currentMenuDialogUI)) dialog->makeActive();
}

void BrackleGameState::SetSong() const {
  // Nothing was played, or the music was stopped on purpose; either way the scene's own music is
  // left alone.
  if (currentMusicPlaying.empty() || currentMusicPlaying == "STOP") return;
  const std::string path = "Audio/Music/" + currentMusicPlaying;
  const Ref<ResourcesPreloader> preloader = ResourcesPreloader::Instance();
  // The preloader is used when there is one; otherwise the clip is looked up directly under the
  // same path.
  const auto clip = preloader ? preloader->Load(path) : resources::find<AudioClip>(path);
  log::info("PlayMe {} search results: {}", preloader ? "peloaded" : "nonpreloaded", clip ? clip->name : "");
  // Leaves before StopMusic, so a clip that cannot be found does not silence what is playing.
  if (!clip) return;
  StoryMusicPlayer::get().StopMusic();
  StoryMusicPlayer::get().PlayMusic(clip, true, musicFade, 0);
}

}  // namespace mt
