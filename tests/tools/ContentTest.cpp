#include <gmock/gmock.h>

#include "playtest/Driver.h"
#include "playtest/Lint.h"

namespace mt {
namespace {

TEST(Content, TheLinterFindsNothing) {
  Driver game({.scene = ""});
  game.allow("");  // the linter reports logged errors itself
  EXPECT_THAT(Lint::checkEverything(), testing::IsEmpty());
}

}  // namespace
}  // namespace mt
