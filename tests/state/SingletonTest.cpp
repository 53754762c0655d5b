/*
 * Checks when SingletonDad components come into being and how long they last: on the first
 * request, out of a loaded scene, and after their object is destroyed.
 */
#include "support/RunFixture.h"

namespace mt {
namespace {

using Singletons = RunFixture;

struct Curious : SingletonDad<Curious> {
  // Asks for the instance while it is still being made. A lookup that did not know it yet would
  // create a second one, which the count of one in the last test rules out.
  void onCreate() override { seen = Instance().get(); }
  Curious* seen = nullptr;
};
REGISTER_COMPONENT(Curious);

TEST_F(Singletons, AreMadeOnceAndOutliveScenes) {
  const auto first = MainGameController::Instance();
  // Replaces the scene with an empty one, so an equal reference afterwards means the instance was
  // not swept away with it.
  scenes::loadText("[]");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "(singleton) MainGameController");
  EXPECT_EQ(MainGameController::Instance(), first);
}

TEST_F(Singletons, APlacedOneIsUsedAndASecondIsAnError) {
  scenes::loadText("[{name: A, MainGameController: {}}, {name: B, MainGameController: {}}]");
  EXPECT_EQ(game().name(), "A");
  EXPECT_THAT(takeErrors(), testing::SizeIs(1));
}

TEST_F(Singletons, OnlyTheTransitionComesBackAfterItIsDestroyed) {
  game().object().destroy();
  TransitionManager::Instance()->object().destroy();
  wait(frameLength);
  EXPECT_FALSE(MainGameController::Instance());
  EXPECT_TRUE(TransitionManager::Instance());
}

TEST_F(Singletons, ACreationHandlerThatAsksFindsTheOneBeingMade) {
  const auto made = Curious::Instance();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->seen, made.get());
  EXPECT_THAT(findAll<Curious>(), testing::SizeIs(1));
}

}  // namespace
}  // namespace mt
