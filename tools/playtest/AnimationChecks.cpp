#include "engine/core/Object.h"
#include "engine/motion/AnimatedField.h"
#include "engine/motion/Animator.h"
#include "playtest/Lint.h"

namespace mt {
namespace {

// A sprite's name and the like are only read when their key is reached. These objects are thrown away, so
// every key can be tried on them.
void tryKeys(const Animation::Track& track, Object& root) {
  const AnimatedField field = AnimatedField::find(root, track.address, track.source);
  if (field.smooth()) return;
  const bool flag = field.get().kind() == Value::Kind::Bool;
  for (const Animation::Key& key : track.keys) {
    flag ? void(key.value.asBool()) : field.set(key.value);  // a flag might bring the object to life
  }
}

const LintCheck keysFitTheirFields([](Lint& lint, const BuiltContent& built) {
  for (const Object* root : built.roots) {
    for (const Animator* animator : root->getAllInChildren<Animator>(Search::IncludeInactive)) {
      if (!animator->animation()) continue;
      for (const Animation::State& state : animator->animation()->states) {
        for (const Animation::Track& track : state.tracks) {
          lint.attempt(built.file, [&] { tryKeys(track, animator->object()); });
        }
      }
    }
  }
});

}  // namespace
}  // namespace mt
