/*
 * Checks which of several components of one singleton type ends up as the instance, loading them
 * from scene text as a game would.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "playtest/Driver.h"
#include "tilegames/drosk/TheMossKettle.h"

namespace mt {
namespace {

class Kettle : public TheMossKettle::Singleton<Kettle> {
 public:
  // Names the field for scene text, which is how the persistent case below is set up.
  static void describe(Type<Kettle>& type) { type.field("isPersistant", &Kettle::isPersistant); }
};
REGISTER_COMPONENT(Kettle);

TEST(TheMossKettle, TheNewestTakesOverUnlessItIsPersistent) {
  Driver game({.scene = ""});
  scenes::loadText("[{name: Old, Kettle: {}}, {name: New, Kettle: {}}]");
  EXPECT_EQ(Kettle::instance()->name(), "New");

  scenes::loadText("[{name: First, Kettle: {isPersistant: true}}]");
  scenes::loadText("[{name: Second, Kettle: {isPersistant: true}}]");
  // Second is newer but gives way to the persistent First, and after this step no other Kettle is
  // left.
  game.step();
  EXPECT_EQ(Kettle::instance()->name(), "First");
  EXPECT_EQ(findAll<Kettle>().size(), 1u);
}

}  // namespace
}  // namespace mt
