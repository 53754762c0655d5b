/*
 * Moves the fish, clears and refills the board, and scores what is caught. MoveFish takes each
 * fish through swim, advanceState and wobble, by which Moving ends in Static and Matched in
 * Fished. CleanFish removes the Fished and may leave a special fish in the gap, RespawnFish lets
 * fish fall and fills what is still empty, and CheckForMatches judges the board. Cleaning must
 * come before respawning, since a Fished fish stays on the board until then.
 */
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "minigames/fishing/Fishing3.h"
#include "narrative/StoryFlowchart.h"

namespace mt {
namespace {

// In the board's space, where it is 1 across.
constexpr float cellDepth = -2;
constexpr float pickedLift = 10;               // towards the camera
constexpr float swimSpeed = 2, reelSpeed = 4;  // a second
constexpr float landingDistance = 0.001f;
constexpr float stretchingStep = 0.01f;  // a frame

// Rates a second.
constexpr float depthEase = 10;
constexpr float sizeEase = 8;
constexpr float squeezeDecay = 4;
constexpr float wobbleRate = 5;

constexpr float unpickedSize = 0.9f;
constexpr float squash = 0.3f, stretch = 0.2f;
constexpr float flightTime = 0.5f;  // seconds

Vec3 placeOf(const Fish& fish) { return fish.Obj->transform().position(); }
float anyPitch() { return random::range(0.9f, 1.1f); }

}  // namespace

Vec3 Fishing3::GetPos(int col, int row) const {
  // Gives the centre of a cell on a board that runs from -0.5 to 0.5: with a RescaledVis of 1/7,
  // column 0 lies at about -0.43 and column 3 at 0.
  return {(Vec2(col, row) + 0.5f) * Vec2(RescaledVis()) - 0.5f, cellDepth};
}

Fish& Fishing3::SpawnFish(int targetCol, int targetRow, int heightOffset, int special) {
  Fish& fish = board_.add({targetCol, targetRow}, special);
  fish.Obj = &instantiate(FishTypeData.at(fish.FishType).Visual, &transform());
  // Each starts further above its cell than the one below, so that they arrive one by one.
  const float lag = (float(targetRow) + random::range(0.0f, 0.1f)) * RescaledVis().y;
  Transform& body = fish.Obj->transform();
  // A heightOffset equal to Height starts the fish at its own row, plus the lag. With a Height of
  // 7, an offset of 5 and a target row of 3, it starts from row 5, plus the lag.
  body.setLocalPosition(GetPos(targetCol, targetRow + Height - heightOffset) + axis::up * lag);
  body.setLocalScale(RescaledVis());
  if (const Ref<Transform> trail = PlayFX(Bubbles, placeOf(fish))) trail->setParent(&body);
  return fish;
}

void Fishing3::RemoveFish(Fish& fish) {
  fish.Obj->destroy();
  board_.remove(fish);
}

void Fishing3::CleanFish() {
  // The index stays put after a removal, as another fish may have moved into that slot, and the
  // size is read anew because spawning adds a fish.
  for (std::size_t i = 0; i < board_.fish().size();) {
    Fish& fish = *board_.fish()[i];
    if (fish.State != FishState::Fished) {
      ++i;
      continue;
    }
    // Copied before RemoveFish, after which the reference must not be used.
    const FishCell cell = fish.cell();
    const bool leavesSpecial = fish.MakeSpecial;
    RemoveFish(fish);
    if (!leavesSpecial) continue;
    SpawnFish(cell.col, cell.row, Height, specialKind());
    Splain(specialKind());
  }
}

void Fishing3::RespawnFish() {
  for (const Fish* fish : board_.fall()) PlayFX(Bubbles, placeOf(*fish));
  if (board_.fish().size() == BoxFabs.size()) return;
  for (int row = 0; row < Height; ++row) {
    for (int col = 0; col < Width; ++col) {
      if (board_.GetFishBox(col, row)) continue;
      SpawnFish(col, row, _easyMode ? Height : board_.topRow(col),
                _easyMode ? specialKind() : FishBoard::anyKind);
    }
  }
  splashIn();
  shakeCurTime = 0;
}

void Fishing3::splashIn() const {
  PlaySFX(SplashSwim, transform().position(), 1, 0.8f);
  PlaySFX(BigSplash, transform().position(), 0.5f, 1);
}

bool Fishing3::MoveFish() {
  bool any = false;
  for (const auto& fish : board_.fish()) {
    swim(*fish);
    advanceState(*fish);
    wobble(*fish);
    // Read after advanceState, so a fish that lands now no longer counts as moving, while a Fished
    // one counts until CleanFish removes it.
    any |= fish->State != FishState::Static;
  }
  return any;
}

void Fishing3::swim(Fish& fish) {
  const float pace = time::delta() * Speed;
  const bool caught = fish.State == FishState::Matched;
  const bool inFront = PickerActive && (fish.cell() == Picker_1 || fish.cell().touches(Picker_1));
  Vec3 target = caught ? transform().toLocal(PickerObj->position()) : GetPos(fish.TargetX, fish.TargetY);
  if (inFront) target.z -= pickedLift;

  Transform& body = fish.Obj->transform();
  const Vec3 from = body.localPosition();
  // Depth is eased apart from the steady pace across the board, so a picked fish can come forward
  // without arriving later.
  const Vec2 to = moveTowards(Vec2(from), Vec2(target), pace * (caught ? reelSpeed : swimSpeed));
  body.setLocalPosition({to, lerp(from.z, target.z, pace * depthEase)});

  float widening = 0;
  if (fish.Squeeze > 0) {
    // At Speed 1 a squeeze of 1 wears off in a quarter of a second; at its height the fish tends
    // towards 1.3 wide and 0.7 tall.
    fish.Squeeze = std::max(fish.Squeeze - squeezeDecay * pace, 0.0f);
    widening = squash * fish.Squeeze;
  } else if (glm::distance(to, Vec2(from)) > stretchingStep) {
    const Vec2 heading = glm::abs(normalized(to - Vec2(from)));
    // A fish swimming straight down has the heading (0, 1) and is drawn out towards 0.8 by 1.2.
    widening = stretch * (heading.x - heading.y);
  }
  const Vec2 shape = Vec2(1 + widening, 1 - widening) * (PickerActive && !inFront ? unpickedSize : 1);
  body.setLocalScale(lerp(body.localScale(), RescaledVis() * Vec3(shape, 1), time::delta() * sizeEase));
}

void Fishing3::advanceState(Fish& fish) {
  const Vec2 gap(GetPos(fish.TargetX, fish.TargetY) - fish.Obj->transform().localPosition());
  if (fish.State == FishState::Moving && glm::length(gap) < landingDistance) {
    fish.State = FishState::Static;
    fish.Squeeze = 1;
    PlaySFX(Slap, placeOf(fish), 0.5f, anyPitch());
    PlayFX(Bubbles, placeOf(fish));
  } else if (fish.State == FishState::Matched) {
    shakeCurTime = 0;
    // This clock ignores Speed, unlike the swim to the hook, so the flight lasts half a second at
    // any Speed.
    fish.TimeSinceMatched += time::delta();
    if (fish.TimeSinceMatched <= flightTime) return;
    fish.State = FishState::Fished;
    if (_easyMode) leaveEasyMode();
  }
}

void Fishing3::wobble(Fish& fish) const {
  const float vigour =
      float(1 + (PickerActive && fish.cell() == Picker_1) + (fish.State == FishState::Moving));
  // The phase is summed frame by frame, so a change of vigour alters the rate without making the
  // phase jump.
  fish.RotTime += time::delta() * wobbleRate * vigour * Speed;
  const float degrees = vigour * std::sin(fish.RotTime) * (8 + 4 * fish.RandOff);
  fish.Obj->transform().setLocalEulerAngles({0, 0, degrees});
}

void Fishing3::MoveBubbles() {
  _randomBubbleTime -= time::delta() * Speed;
  if (_randomBubbleTime >= 0) return;
  _randomBubbleTime = random::range(0.5f, 2.0f);
  Fish& fish = PickerActive ? board_.at(Picker_1) : *random::pick(board_.fish());
  fish.Squeeze = 0.5f;
  Transform& body = fish.Obj->transform();
  body.setPosition(body.position() + axis::forward * 2.0f);
  PlayFX(Bubbles, body.position() + Vec3(0, 0, -pickedLift) + body.localScale() * Vec3(-1, 1, 0));
  PlaySFX(Splash, body.position(), random::range(0.1f, 0.2f), random::range(0.8f, 1.2f));
}

void Fishing3::CheckForMatches() {
  // Cleared as it is read: a swap is judged as a swap once, and checks after later falls are not.
  const bool swapped = std::exchange(wasMoved, false);
  const FishCatch caught = board_.judge(Picker_1, Picker_2, swapped);
  if (!caught.empty()) {
    celebrate(caught);
    // In a chain the first catch is scored with a combo of 0 and the next with 1, until a check
    // finds nothing.
    _score += caught.points(_combo++);
    _scoreTime = 1;
    return;
  }
  _combo = 0;
  if (!swapped) return;
  const Fish& missed = board_.at(Picker_2);
  Splain(missed.FishType);
  PlaySFX(Bad, placeOf(missed), 1, 1);
}

void Fishing3::celebrate(const FishCatch& caught) {
  for (const Fish* fish : caught.inRuns) {
    PlayFX(Bubbles, placeOf(*fish));
    PlayFX(Win, placeOf(*fish));
  }
  for (const Fish* fish : caught.inLine) PlayFX(Bubbles, placeOf(*fish));

  const Vec3 hook = PickerObj->position();
  PlaySFX(BigSplash, transform().position(), 0.5f, 1.5f);
  PlaySFX(Rod, hook, 0.3f, anyPitch());
  PlaySFX(Splash, hook, 1, anyPitch());
  if (caught.makesSpecial) {
    PlaySFX(RainbowSFX.at(rainbows++ % RainbowSFX.size()), Camera->transform().position(), 1, 1);
  } else {
    PlaySFX(random::pick(MatchedSFX), hook, 1, random::range(0.98f, 1.05f));
  }
}

void Fishing3::Splain(int fishType) {
  FishTypes& kind = FishTypeData.at(fishType);
  const int fact = kind.SplainIdx % 3;
  FlowChart->ExecuteBlock(fact == 0 ? kind.Mansplain1 : fact == 1 ? kind.Mansplain2 : kind.Mansplain3);
  // Stored as 1 to 3, and 3 % 3 leads back to the first fact.
  kind.SplainIdx = fact + 1;
  punishCurrentTime = 0;
}

}  // namespace mt
