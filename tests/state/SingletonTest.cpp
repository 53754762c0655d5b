#include "support/RunFixture.h"

namespace mt {
namespace {

using Singletons = RunFixture;

TEST_F(Singletons, AreMadeOnceAndOutliveScenes) {
  const auto first = MainGameController::Instance();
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

}  // namespace
}  // namespace mt
