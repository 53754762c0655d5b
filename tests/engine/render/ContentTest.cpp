#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "playtest/Driver.h"

namespace mt {
namespace {

// A shader is compiled when it is first seen, which a run without pictures never gets to.
TEST(DrawnContent, TheWorkshopAndEveryMaterialDrawWithoutAnError) {
  Driver game({.scene = "ModelWorkshop", .width = 320, .height = 180});
  game.wait(0.5f);
  EXPECT_GT(findFirst<ParticleSystem>()->particleCount(), 0);
  for (const std::string& name : resources::names(Material::folder)) {
    auto& swatch = Object::create(name).add<SpriteRenderer>();
    swatch.size = Vec2(1);
    swatch.material = resources::load<Material>(name);
  }
  screen::drawAndWait();
  game.finish();
}

}  // namespace
}  // namespace mt
