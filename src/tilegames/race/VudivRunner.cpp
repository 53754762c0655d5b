/*
 * Feeds a runner's measured speed to his animator, holds the state that the race keeps for each
 * runner, and puts runners in order round the lap. The animator's value comes from movement
 * between frames, unless lock has fixed it. The comparer works from CurrentNode first and from
 * position only within a node, so both must be current before a sort.
 */
#include "tilegames/race/VudivRunner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace mt {
namespace {
constexpr float speedOfTurning = 8;
constexpr float speedSmoothing = 0.15f;  // seconds
}  // namespace

REGISTER_COMPONENT(VudivRunnerAnim);

void VudivRunnerAnim::describe(Type<VudivRunnerAnim>& type) {
  type.field("LockAnim", &VudivRunnerAnim::LockAnim)
      .field("LockedAnimValue", &VudivRunnerAnim::LockedAnimValue)
      .field("anim", &VudivRunnerAnim::anim);
}

void VudivRunnerAnim::lock(float value) {
  LockAnim = true;
  LockedAnimValue = value;
}

void VudivRunnerAnim::onStart() {
  if (!anim) anim = object().get<Animator>();
  // Without these the first update would measure travel from wherever the fields began.
  lastLook = transform().forward();
  previousPos = transform().position();
}

void VudivRunnerAnim::onUpdate() {
  const float dt = time::delta();
  const Vec3 position = transform().position();
  const Vec3 look = transform().forward();
  const float travel = dt > 0 ? glm::distance(previousPos, position) / dt : 0;
  // Turning on the spot counts as movement too, so the feet do not stand still: a quarter turn
  // within one frame adds 8.
  const float moveSpeed = travel + (1 - glm::dot(lastLook, look)) * speedOfTurning;
  smoothMoveSpeed = lerp(smoothMoveSpeed, moveSpeed, dt / speedSmoothing);
  anim->setFloat("vely", LockAnim ? LockedAnimValue : smoothMoveSpeed);
  lastLook = look;
  previousPos = position;
}

REGISTER_COMPONENT(VudivRunner);

void VudivRunner::describe(Type<VudivRunner>& type) {
  type.field("AvatarObj", &VudivRunner::AvatarObj, required)
      .field("CharControl", &VudivRunner::CharControl, required)
      .field("Anim", &VudivRunner::Anim, required)
      .field("effort", &VudivRunner::effort)
      .field("CurrentNode", &VudivRunner::CurrentNode);
}

int VudivRunner::RunnerDistComparer::Compare(const VudivRunner& a, const VudivRunner& b) const {
  const auto squaredLead = [&](const VudivRunner& runner) {
    const Vec3 lead = runner.transform().position() - Nodes[runner.CurrentNode].Position;
    return glm::dot(lead, lead);
  };
  // On the same node the one nearer to it comes first. Squared distances are compared and the
  // fraction is dropped, so 4.6 against 4.0 is a tie.
  if (a.CurrentNode == b.CurrentNode) return int(squaredLead(a) - squaredLead(b));
  const int count = int(Nodes.size());
  const auto nodesAhead = [&](const VudivRunner& runner) {
    // Adding count keeps the remainder from going negative. With the player on node 8 of 10, node
    // 9 is 1 ahead, node 1 is 3 ahead and node 7, just behind him, is 9 ahead.
    return (runner.CurrentNode - NodeIndex + count) % count;
  };
  return nodesAhead(a) - nodesAhead(b);
}

// By insertion: near ties are not transitive, and the standard sorts may run off the ends with such an order.
void VudivRunner::RunnerDistComparer::sort(std::vector<Ref<VudivRunner>>& runners) const {
  for (std::size_t sorted = 1; sorted < runners.size(); ++sorted) {
    for (std::size_t i = sorted; i > 0 && Compare(*runners[i], *runners[i - 1]) < 0; --i)
      std::swap(runners[i], runners[i - 1]);
  }
}

REGISTER_COMPONENT(RunnerOutfit);

void RunnerOutfit::describe(Type<RunnerOutfit>& type) { type.field("parts", &RunnerOutfit::parts); }

void RunnerOutfit::onCreate() {
  for (const auto& [part, color] : parts) paintPart(object(), part, color);
}

}  // namespace mt
