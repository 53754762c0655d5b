/*
 * Tests models, light, shadows, lines and particles. The Model tests build meshes from text and
 * measure them, or expect a fault with its place; the Drawing tests load a scene, run frames where
 * time matters and probe pixels. Shapes with glow: 1 show their plain colour whatever the light,
 * which lets those probes ask for exact colours.
 */
#include <gmock/gmock.h>

#include "Drawing.h"
#include "engine/render/DrawFrame.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelFormat.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/render/Views.h"

namespace mt {

// Stands in for a screen canvas.
class Board : public Drawable {
  bool isSurface() const override { return true; }
  bool isShownBy(const Camera* camera) const override { return !camera; }
  // Fills the whole screen, so another colour seen there was drawn later.
  void draw(DrawList& list, const Camera*) override { list.addRect({0, 0, 200, 100}, colors::teal); }
};

namespace {

using colors::black, colors::coral, colors::gold, colors::teal, colors::white;

// The brackets make the one shape a list, and "model" is the name that faults begin with.
Asset<Mesh> model(const std::string& shape) { return buildModel(Value::parse("[" + shape + "]", "model")); }

// Right only for a closed surface whose triangles all face outwards.
float volume(const Mesh& mesh) {
  const std::vector<Vec3> corners = mesh.solidTriangles();
  // On a closed surface the apex does not matter, as the space outside it is added and taken away
  // equally. One off the origin keeps a missing face in a plane through the origin from going
  // unnoticed.
  const Vec3 apex(3, -5, 7);
  float sum = 0;
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    // The signed volume of the tetrahedron between the apex and one triangle; a triangle that
    // faces the wrong way counts with the wrong sign.
    sum += glm::dot(corners[i] - apex, glm::cross(corners[i + 1] - apex, corners[i + 2] - apex)) / 6;
  }
  return sum;
}

TEST(Model, ShapesAreClosedFaceOutwardsAndLieWhereTheyAreSaidTo) {
  // high is the upper corner of the bounds. The volumes follow from plain geometry: the capsule is
  // a sphere of 4/3 pi and a cylinder of length 3 - 2 = 1, together 7/3 pi. The group is two unit
  // boxes scaled by 2, so 2 * 8 = 16, its shadow adding nothing.
  const struct {
    std::string shape;
    float volume;
    Vec3 high;
  } cases[] = {
      {"box: [1, 2, 3]", 6, {0.5f, 1, 1.5f}},
      {"box: 2, round: 0.2", 7.8f, {1, 1, 1}},
      {"sphere: 1, flat: true", 4 * pi / 3, {1, 1, 1}},
      {"capsule: [1, 3]", 7 * pi / 3, {1, 1.5f, 1}},
      {"cylinder: [1, 2], round: 0.1, turn: [90, 0, 0]", 2 * pi, {1, 1, 1}},
      {"cone: [1, 3]", pi, {1, 1.5f, 1}},
      {"torus: [2, 0.5]", pi * pi, {2.5f, 0.5f, 2.5f}},
      {"rod: [[0, 0, 0], [0, -1, 0]], radius: 1", 7 * pi / 3, {1, 1, 1}},
      {"lathe: [[1, 2], [1, 0]]", 2 * pi, {1, 2, 1}},
      {"lathe: [[1, 0], [1, 1], [2, 1], [2, 0], [1, 0]]", 3 * pi, {2, 1, 2}},
      {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]], depth: 2", 6, {2, 2, 1}},
      {"slab: [[0, 0], [2, 0], [0, 3]], depth: 1", 3, {2, 0, 3}},
      {"box: 1, at: [-2, 0, -3], mirror: xz", 4, {2.5f, 0.5f, 3.5f}},
      {"box: 1, repeat: [{count: 3, step: [2, 0, 0]}, {count: 2, step: [0, 4, 0]}]", 6, {4.5f, 4.5f, 0.5f}},
      {"box: 1, at: [0, 0, -2], repeat: {count: 4, turn: [0, 90, 0]}", 4, {2.5f, 0.5f, 2.5f}},
      {"group: [{box: 1, at: [[1, 0], [0, 2]]}, {shadow: 0.1}], scale: 2", 16, {3, 5, 1}},
  };
  for (const auto& [shape, expected, high] : cases) {
    const Asset<Mesh> mesh = model("{" + shape + "}");
    // Round shapes are built of flat triangles and miss the exact volume a little, hence the 5
    // percent.
    EXPECT_NEAR(volume(*mesh), expected, 0.05f * expected) << shape;
    EXPECT_LT(glm::distance(mesh->high(), high), 0.04f) << shape;
  }
}

TEST(Model, AFaultIsNamedWithItsPlace) {
  // Each pair is a shape with one fault and words its message must contain. Repeats multiply, so
  // the two counts of 999 ask for 998,001 copies.
  const std::pair<std::string, std::string> cases[] = {
      {"{cube: 1}", "\"cube\""},
      {"{box: 1, colour: ink}", "\"colour\""},
      {"{box: 1, sphere: 1}", "\"sphere\""},
      {"{box: [1, 0, 1]}", "above zero"},
      {"{extrude: [[0, 0], [1, 1]], depth: 1}", "at least 3"},
      {"{box: 1, repeat: [{count: 999}, {count: 999}]}", "copies"},
      {"{box: 1, mirror: w}", "letters"},
  };
  for (const auto& [shape, words] : cases) {
    EXPECT_THAT([&] { model(shape); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                           testing::StartsWith("model:1:"), testing::HasSubstr(words))));
  }
}

TEST_F(Drawing, ModelsHideEachOtherAndSpritesAndStandBeforeTheSky) {
  loadFlat(R"(
- {name: Near, position: [5, 5, 0], scale: [-1, 1, 1], MeshRenderer: {shapes: [{box: 4, color: coral, glow: 1}]}}
- {name: Far, position: [7, 5, 9], MeshRenderer: {shapes: [{box: 6, color: gold, glow: 1}]}}
- {name: Flat, position: [5, 5, 4], SpriteRenderer: {size: [6, 1], color: teal}}
- {name: Sun, SceneLight: {sky: [white, white, black]}})");
  // Near spans 30 to 70, Flat 20 to 80 behind it and Far 40 to 100 at the back, so each pixel
  // finds the next one in depth. Near's negative scale turns its triangles over, and its front
  // must still be the side seen.
  EXPECT_TRUE(shows(50, 50, coral));
  EXPECT_TRUE(shows(75, 50, teal));
  EXPECT_TRUE(shows(90, 50, gold));
  EXPECT_TRUE(shows(150, 90, white));
  EXPECT_TRUE(shows(150, 25, {0.51f, 0.51f, 0.51f}));
}

TEST_F(Drawing, TheLightFallsOnOneSideAndFogByDistance) {
  load(R"(
- {name: Eye, Camera: {}, SceneLight: {direction: [1, 0, 0], light: white, shade: black, rim: clear,
                                       fog: teal, fogStart: 20, fogEnd: 30}}
- {name: Ball, position: [0, 0, 5], MeshRenderer: {shapes: [{sphere: 2}]}}
- {name: Floor, position: [0, -3, 0], MeshRenderer: {shapes: [{plane: 400, color: gold, glow: 1}]}})");
  // The light travels towards +x, so it falls on the left of the ball and leaves the right in
  // shade.
  EXPECT_GT(screen::capture().at(66, 50).r, 230);
  EXPECT_LT(screen::capture().at(125, 50).r, 20);
  EXPECT_TRUE(shows(10, 10, gold));
  // Just below the horizon at 50, where the floor is farther than fogEnd; row 10 sees it nearer
  // than fogStart.
  EXPECT_TRUE(shows(10, 45, teal));
}

TEST_F(Drawing, PartsAreRecolouredInSubModelsAndByRenderers) {
  write("models/hat.yaml", "[{box: 2, color: black, part: felt, glow: 1}]");
  write("models/rack.yaml", R"(
colors: {brass: gold}
shapes: [{model: hat, at: [5, 5], parts: {felt: brass}}, {model: hat, at: [15, 5]}])");
  loadFlat("- {name: Rack, MeshRenderer: {model: rack, parts: {felt: coral}}}");
  // The rack already paints the first hat's felt with brass, so the renderer's coral reaches the
  // second hat alone.
  EXPECT_TRUE(shows(50, 50, gold));
  EXPECT_TRUE(shows(150, 50, coral));
  // Neither hat has a "brim", and naming an unknown part is an error.
  EXPECT_THROW(findFirst<MeshRenderer>()->setPartColor("brim", teal), Error);
}

TEST_F(Drawing, EdgesAreSmoothedAboveTheLowestQuality) {
  loadFlat("- {name: Ball, position: [10, 5], MeshRenderer: {shapes: [{sphere: 4, glow: 1}]}}");
  // Counts pixels between black and white. A white ball on black has them just along a smoothed
  // edge, so there are none at level 0.
  const auto greys = [] {
    return std::ranges::count_if(screen::capture().pixels, [](Pixel p) { return p.r > 30 && p.r < 225; });
  };
  EXPECT_GT(greys(), 100);
  quality::setLevel(0);
  EXPECT_EQ(greys(), 0);
}

TEST_F(Drawing, WhatIsOutOfViewIsNotRecorded) {
  // The view is 20 units wide, from 0 to 20. Aside begins at 21, and Behind is at -20 with the
  // camera at -10.
  loadFlat(R"(
- {name: Aside, position: [23, 5], MeshRenderer: {shapes: [{box: 4}]}}
- {name: Behind, position: [10, 5, -20], MeshRenderer: {shapes: [{box: 4}]}})");
  DrawFrame frame;
  recordScene(frame);
  // The view itself is still begun, but holds nothing to draw.
  for (const auto& command : frame.commands) EXPECT_TRUE(std::holds_alternative<BeginView>(command));
}

TEST_F(Drawing, AShadowLiesOnTheGroundAndFadesWithHeight) {
  load(R"(
- {name: Eye, position: [0, 20, 0], rotation: [90, 0, 0], Camera: {orthographic: true}}
- {name: Floor, MeshRenderer: {shapes: [{plane: 50, glow: 1}]}}
- {name: Ball, BlobShadow: {radius: 1, color: black, ground: 0}})");
  EXPECT_TRUE(shows(100, 50, black));
  findObject("Ball")->transform().setPosition({0, 3, 0});
  // At a height of 3 half the shadow is left over the white floor.
  EXPECT_TRUE(shows(100, 50, {0.5f, 0.5f, 0.5f}));
}

TEST_F(Drawing, ALineHasItsWidthAndATrailItsLifetime) {
  loadFlat(R"(
- {name: Line, LineRenderer: {points: [[1, 8], [9, 8], [9, 5]], width: 1, color: gold}}
- {name: Comet, position: [1, 2], TrailRenderer: {width: 1, color: teal, lifetime: 0.5}})");
  // A width of 1 is 5 pixels to each side of the line at 80, so 83 is inside and 86 outside. The
  // last leg runs down from the corner between 85 and 95.
  EXPECT_TRUE(shows(50, 83, gold));
  EXPECT_TRUE(shows(50, 86, black));
  EXPECT_TRUE(shows(93, 60, gold));
  // Gives the trail a point at its starting place before the jump.
  run(1);
  findObject("Comet")->transform().setPosition({19, 2, 0});
  // Twenty frames are a third of a second, within the lifetime of 0.5; forty are two thirds,
  // beyond it.
  run(20);
  EXPECT_TRUE(shows(100, 20, teal));
  run(20);
  EXPECT_TRUE(shows(100, 20, black));
}

TEST_F(Drawing, ParticlesComeByRateAndBurstAndRunOut) {
  loadFlat(
      "- {name: A, ParticleSystem: {rate: 20, bursts: [{count: 5}, {time: 0.5, count: 7}], lifetime: 2}}");
  const auto system = findFirst<ParticleSystem>();
  run(16);
  // After 16 frames, 0.27 seconds, the rate has given 5 and the first burst 5.
  EXPECT_EQ(system->particleCount(), 10);
  run(84);
  // The bursts make 12 and one second at the rate makes 20. At 1.67 seconds the count is no
  // higher, and with a lifetime of 2 none has died yet.
  EXPECT_NEAR(system->particleCount(), 32, 1);
  run(100);
  EXPECT_FALSE(system->isPlaying());
  system->emit(100000);
  // A request beyond maxParticles is cut to that limit.
  EXPECT_EQ(system->particleCount(), system->maxParticles);
}

TEST_F(Drawing, ParticlesFallWithTheirObjectUnlessInWorldSpace) {
  for (const bool worldSpace : {false, true}) {
    loadFlat(R"(
- name: A
  position: [5, 8]
  rotation: [0, 0, 90]
  scale: 2
  ParticleSystem: {speed: 0, gravity: [0, -4, 0], size: 0.5, lifetime: 5, colors: [gold]})");
    const auto system = findFirst<ParticleSystem>();
    system->worldSpace = worldSpace;
    system->emit(1);
    // Moved after the particle is out, so its x tells the modes apart: 5 if it stays in the world,
    // 15 if it goes with its object.
    system->transform().setPosition({15, 8, 0});
    run(60);
    // In one second a gravity of 4 gives a fall of 2, doubled by the object's scale: from 8 down
    // to 4, which is pixel 40. The object's turn of 90 degrees must not turn the fall sideways.
    EXPECT_TRUE(shows(worldSpace ? 50 : 150, 40, gold));
  }
}

TEST_F(Drawing, ParticlesUnderACanvasAreDrawnOverIt) {
  loadFlat(
      "- {name: Panel, children: [{name: A, position: [50, 50], ParticleSystem: {size: 20, color: gold}}]}");
  findObject("Panel")->add<Board>().sortingOrder = 7;
  findFirst<ParticleSystem>()->emit(1);
  // The particle sits under Panel, so it must come out above the board despite its order of 7. At
  // 20 wide it spans 40 to 60, and 70 shows the board.
  EXPECT_TRUE(shows(50, 50, gold));
  EXPECT_TRUE(shows(70, 50, teal));
}

}  // namespace
}  // namespace mt
