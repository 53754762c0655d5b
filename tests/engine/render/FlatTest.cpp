/*
 * Checks flat drawing by the pixels it leaves: sprites, masks, clips, textures, materials, cameras
 * and the cursor. A test writes its content, loads a scene and asks shows() for the colour at
 * chosen places; since each call captures the screen anew, a change made between two checks is
 * seen by the second. Sketch lets a test issue drawing calls of its own, and recorded() gives a
 * frame's commands to compare without drawing them.
 */
#include <gmock/gmock.h>

#include "Drawing.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/DrawFrame.h"
#include "engine/render/Overlay.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Views.h"

namespace mt {

// Draws whatever a test says in the overlay.
class Sketch : public Drawable {
 public:
  // A null camera stands for the overlay, so no camera draws this.
  bool isShownBy(const Camera* camera) const override { return !camera; }
  void draw(DrawList& list, const Camera*) override { paint(list); }

  std::function<void(DrawList&)> paint;
};

class NegativeEffect : public Component, public CameraEffect {
  const Material* effectMaterial() override { return material.get(); }
  // Loaded as the component is made, so the material has to be written before one is added.
  Asset<Material> material = resources::load<Material>("Negative");
};

namespace {

using colors::black, colors::coral, colors::gold, colors::teal, colors::white;

// The function runs again at each draw, so whatever it captures by reference must live as long as
// the test draws.
void sketch(std::function<void(DrawList&)> paint) { Object::create("Sketch").add<Sketch>().paint = paint; }

DrawFrame recorded() {
  DrawFrame frame;
  recordScene(frame);
  return frame;
}

TEST_F(Drawing, SpritesSortByLayerThenOrderThenDistance) {
  loadFlat(R"(
- {name: A, position: [2, 5, 5], SpriteRenderer: {size: 2, color: coral, sortingLayer: foreground, sortingOrder: -9}}
- {name: B, position: [6, 5, 5], SpriteRenderer: {size: 2, color: coral, sortingOrder: 1}}
- {name: C, position: [10, 5, -1], SpriteRenderer: {size: 2, color: coral}}
- {name: D, position: [14, 5, 1], SpriteRenderer: {size: 2, color: coral}}
- {name: Sheet, position: [10, 5], SpriteRenderer: {size: [20, 4], color: teal}}
- {name: Off, position: [10, 5, -2], SpriteRenderer: {size: 20, enabled: false}})");
  // Sheet lies at distance 0 across all four squares. A and B are behind it but win by layer and
  // by order, A even with an order of -9; C wins by being nearer, and D loses by being farther.
  for (const int x : {20, 60, 100}) EXPECT_TRUE(shows(x, 50, coral)) << x;
  EXPECT_TRUE(shows(140, 50, teal));
  // One pixel above Sheet, whose top is at 70. Off would cover this if disabled sprites were
  // drawn.
  EXPECT_TRUE(shows(100, 71, black));
}

TEST_F(Drawing, ATrimmedPictureStandsUprightInItsDrawingAndBlends) {
  Bitmap bitmap(8, 8, Pixel::from(gold));
  // The first 32 pixels are rows 0 to 3, the lower half, as row 0 is at the bottom. White at half
  // alpha over black gives the grey expected at (120, 20).
  for (int i = 0; i < 32; ++i) bitmap.pixels[i] = {255, 255, 255, 128};
  write("cooked/Image/tile.png", encodePng(bitmap));
  loadFlat("- {name: A, position: [10, 5], SpriteRenderer: {sprite: Image/tile, size: 8}}");
  const auto renderer = findFirst<SpriteRenderer>();
  // The picture now fills just the right half of its drawing. The sprite spans 60 to 140, so
  // pixels 100 to 140 are painted and 80 stays black until the flip swaps the halves.
  renderer->sprite->picture = {0.5f, 0, 0.5f, 1};
  EXPECT_TRUE(shows(120, 80, gold));
  EXPECT_TRUE(shows(120, 20, {0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(shows(80, 80, black));
  renderer->flipX = true;
  EXPECT_TRUE(shows(80, 80, gold));
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBorders) {
  loadFlat("");
  Bitmap bitmap(12, 12, Pixel::from(coral));
  // A teal patch over texels 4 to 7 each way. With borders of 5, texel 4 is the last of the near
  // border and texel 7 the first of the far one, so unstretched borders put teal at 4 and at 200 -
  // 5 = 195.
  for (int i = 0; i < 16; ++i) bitmap.at(4 + i % 4, 4 + i / 4) = Pixel::from(teal);
  Sprite panel(bitmap);
  panel.border = Vec4(5);
  sketch([&](DrawList& list) { list.addSlicedSprite(panel, {0, 0, 200, 100}, 1, white); });
  EXPECT_TRUE(shows(3, 50, coral));
  EXPECT_TRUE(shows(4, 4, teal));
  EXPECT_TRUE(shows(195, 95, teal));
  EXPECT_TRUE(shows(100, 96, coral));
}

TEST_F(Drawing, AShrunkenPictureIsAveragedAndNotSampled) {
  loadFlat("");
  Bitmap stripes(256, 256, {0, 0, 0, 255});
  // One pixel in eight is white. Shrinking 256 to 32 puts eight texels in each screen pixel, so
  // averaging gives 1/8 = 0.125, where picking single texels would give black or white.
  for (std::size_t i = 0; i < stripes.pixels.size(); i += 8) stripes.pixels[i] = {255, 255, 255, 255};
  const Sprite sprite(stripes);
  sketch([&](DrawList& list) { list.addSprite(sprite, {0, 0, 32, 32}, white); });
  EXPECT_TRUE(shows(16, 16, {0.125f, 0.125f, 0.125f}));
}

TEST_F(Drawing, ClipsAndMasksNestAndEnd) {
  loadFlat("");
  sketch([](DrawList& list) {
    const auto mask = [&](Rect rect) {
      list.beginMask();
      list.addRect(rect, white);
      list.endMask();
    };
    mask({0, 0, 100, 100});
    mask({50, 0, 100, 100});
    // Both masks hold here and meet between x = 50 and 100, so coral is cut to that. After one pop
    // the first mask still cuts teal to 0 to 100.
    list.addRect({0, 0, 200, 25}, coral);
    list.popMask();
    list.addRect({0, 25, 200, 25}, teal);
    list.popMask();
    list.pushClip({0, 0, 100, 100});
    list.pushClip({50, 0, 100, 100});
    list.addRect({0, 50, 200, 25}, gold);
    list.popClip();
    list.popClip();
    // Comes after every earlier mask and clip has been popped; one left over would hide this white
    // square.
    mask({150, 0, 50, 100});
    list.addRect({0, 75, 200, 25}, white);
    list.popMask();
  });
  // Rows go from the bottom up, 25 pixels high, with columns 50 wide. For i = 6 the probe is row
  // 1, column 2, at pixel (125, 37), which should be black.
  const Color rows[4][4] = {{black, coral, black, black},
                            {teal, teal, black, black},
                            {black, gold, black, black},
                            {black, black, black, white}};
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(shows(25 + i % 4 * 50, 12 + i / 4 * 25, rows[i / 4][i % 4])) << i;
}

TEST_F(Drawing, ACoverageTextureShowsLaterWrites) {
  loadFlat("");
  CoverageTexture glyphs(3, 3);
  sketch([&](DrawList& list) { list.addRect({0, 0, 3, 3}, coral, {&glyphs}); });
  EXPECT_TRUE(shows(1, 2, black));
  // The texture was already drawn once while empty, so this write has to reach the copy used for
  // drawing.
  glyphs.write(1, 2, 1, 1, std::array<std::uint8_t, 1>{255});
  EXPECT_TRUE(shows(1, 2, coral));
  EXPECT_TRUE(shows(1, 0, black));
}

TEST_F(Drawing, AMaterialIsSharedUntilARendererOwnsIt) {
  write("shaders/fill.glsl", "uniform vec4 _Fill; vec4 shade(vec2 uv) { return _Fill; }");
  write("materials/Fill.yaml", "{shader: fill, properties: {_Fill: coral}}");
  loadFlat(R"(
- {name: A, position: [5, 5], SpriteRenderer: {size: 4, material: Fill}}
- {name: B, position: [15, 5], SpriteRenderer: {size: 4, material: Fill}})");
  const auto first = findFirst<SpriteRenderer>();
  first->material->setColor("_Fill", teal);
  // The teal above went into the material both sprites share. From here A has one of its own, so
  // gold stays off B.
  first->ownMaterial()->setColor("_Fill", gold);
  EXPECT_TRUE(shows(50, 50, gold));
  EXPECT_TRUE(shows(150, 50, teal));
}

TEST_F(Drawing, ABrokenShaderIsReportedOnceAndDrawsPlain) {
  write("shaders/broken.glsl", "vec4 shade(vec2 uv) {\n return nothing; }");
  write("materials/Broken.yaml", "shader: broken");
  loadFlat("- {name: A, position: [5, 5], SpriteRenderer: {size: 4, color: teal, material: Broken}}");
  EXPECT_TRUE(shows(50, 50, teal));
  // A second capture draws the broken material again, yet one error is expected. Its "0:2" points
  // at the second line of the shader, where the unknown name is.
  EXPECT_TRUE(shows(51, 50, teal));
  EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("broken.glsl: 0:2")));
}

TEST_F(Drawing, CamerasKeepToTheirViewportsLayersAndEffects) {
  write("shaders/negative.glsl", "vec4 shade(vec2 uv) { return vec4(1.0 - picture(uv).rgb, 1.0); }");
  write("materials/Negative.yaml", "shader: negative");
  load(R"(
- {name: Inset, Camera: {depth: 1, viewport: [0.5, 0, 0.5, 1], layers: [3], background: black}}
- {name: Whole, Camera: {background: teal, hiddenLayers: [3]}}
- {name: A, layer: 3, position: [0, 0, 5], SpriteRenderer: {size: 1}})");
  // Inset takes the right half of the screen, from x = 100, so 98 belongs to Whole.
  EXPECT_TRUE(shows(98, 50, teal));
  EXPECT_TRUE(shows(150, 50, white));
  findObject("Inset")->add<NegativeEffect>();
  EXPECT_TRUE(shows(98, 50, teal));
  EXPECT_TRUE(shows(102, 50, white));
  // The effect turns the white sprite black and the black background white, but leaves the teal
  // beside the viewport alone.
  EXPECT_TRUE(shows(150, 50, black));
  // At scale 2 this is the same spot as (150, 50).
  EXPECT_EQ(screen::capture(2).at(300, 100), Pixel::from(black));
}

TEST_F(Drawing, CameraPointsAgreeWithThePicture) {
  for (const bool orthographic : {false, true}) {
    load(R"(
- {name: Eye, position: [3, 4, -8], rotation: [20, -10, 5], Camera: {viewport: [0.2, 0.1, 0.7, 0.9]}}
- {name: A, position: [4, 2, 1], SpriteRenderer: {size: 0.5, color: gold, faceCamera: true}})");
    const auto camera = Camera::main();
    camera->orthographic = orthographic;
    const Vec3 point = camera->worldToScreen({4, 2, 1});
    EXPECT_TRUE(shows(int(point.x), int(point.y), gold));
    // The screen point keeps its depth in z, which lets it be turned back into the same world
    // point. The ray has no such depth, so it is followed for the known distance.
    EXPECT_LT(glm::distance(camera->screenToWorld(point), {4, 2, 1}), 1e-3f);
    const Ray ray = camera->screenRay(point);
    EXPECT_LT(glm::distance(ray.at(glm::distance(ray.origin, {4, 2, 1})), {4, 2, 1}), 1e-3f);
  }
}

TEST_F(Drawing, ARenderTextureIsReadBackAndShownInTheSameFrame) {
  write("textures/Photo.yaml", "size: [16, 16]");
  write("materials/Photo.yaml", "textures: {_MainTex: Photo}");
  loadFlat(R"(
- {name: Studio, position: [99, 0], Camera: {targetTexture: Photo, background: clear, depth: 9}}
- {name: Sitter, position: [99, 5, 5], SpriteRenderer: {size: 10, color: [1, 0, 0, 0.5]}}
- {name: Print, position: [10, 5], SpriteRenderer: {size: 8, material: Photo}})");
  // Sitter fills the upper half of the photo, and pixel 70 is in the upper half of Print.
  // Half-clear red over black shows as 0.5.
  EXPECT_TRUE(shows(100, 70, {0.5f, 0, 0}));
  findObject("Sitter")->transform().setPosition({99, -5, 5});
  // No frame runs between the move and the read, so read() must deliver the scene as it is now:
  // red in the lower rows, clear above.
  const Bitmap photo = resources::load<RenderTexture>("Photo")->read();
  EXPECT_EQ(photo.at(8, 3), (Pixel{255, 0, 0, 128}));
  EXPECT_EQ(photo.at(8, 12), Pixel());
}

TEST_F(Drawing, FramesDifferExactlyWhenThePictureMay) {
  write("shaders/clock.glsl", "vec4 shade(vec2 uv) { return vec4(fract(_Seconds)); }");
  write("materials/Clock.yaml", "shader: clock");
  loadFlat(R"(
- {name: A, position: [5, 5], SpriteRenderer: {size: 4}}
- {name: Away, position: [50, 5], SpriteRenderer: {size: 4, material: Clock}})");
  const Asset<Material> material = findFirst<SpriteRenderer>()->ownMaterial();
  const auto changes = [&](const std::function<void()>& change) {
    const DrawFrame before = recorded();
    change();
    run(1);
    return recorded() != before;
  };
  // The sprite is white already, so setting white again must leave the frame equal.
  EXPECT_FALSE(changes([&] { material->setColor(white); }));
  EXPECT_TRUE(changes([&] { material->setColor(gold); }));
  EXPECT_TRUE(changes([] { findObject("A")->transform().translate({0.1f, 0, 0}); }));
  EXPECT_TRUE(changes([] { screen::resize(201, 100); }));
  findObject("Away")->transform().setPosition({10, 5, 0});
  // Clock depends on the time, so once its sprite is in view a frame differs with no other change.
  // Out of view, it did not disturb the first check.
  EXPECT_TRUE(changes([] {}));
  EXPECT_EQ(screen::picturesDrawn(), 0);
}

TEST_F(Drawing, ACoverLastsAFrameAndACursorAScene) {
  loadFlat("");
  drawOverScreen({0, 0, 10, 10}, coral);
  // Capturing does not run a frame, so the cover is still there; run(1) ends it.
  EXPECT_TRUE(shows(5, 5, coral));
  run(1);
  EXPECT_TRUE(shows(5, 5, black));

  cursor::setVisible(false);
  cursor::setLock(cursor::Lock::Locked);
  cursor::setImage(std::make_shared<Sprite>(Bitmap(4, 4)));
  loadFlat("");
  EXPECT_TRUE(cursor::visible() && !cursor::image() && cursor::lock() == cursor::Lock::None);
}

}  // namespace
}  // namespace mt
