// Small components that drive materials. Only scenes use them, so they have no header.

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace mt {
namespace {

// Shows its camera's picture through a material.
struct LCDShaderObject : Component, CameraEffect {
  static void describe(Type<LCDShaderObject>& type) { type.field("ruz", &LCDShaderObject::ruz, required); }

  const Material* effectMaterial() override { return ruz.get(); }

  Asset<Material> ruz;
};
REGISTER_COMPONENT(LCDShaderObject);

// Stops the pattern of its image's material from scrolling.
struct ResetShaderAnimation : Component {
  void onCreate() override {
    // This writes to the image's material itself, not a copy, so whatever else uses that material
    // stops scrolling too. An image without a material is skipped.
    if (const auto& material = object().get<Image>()->material) material->setVector("_OffsetSpeed", {});
  }
};
REGISTER_COMPONENT(ResetShaderAnimation);

struct ScrollGround : Component {
  static void describe(Type<ScrollGround>& type) { type.field("scrollSpeed", &ScrollGround::scrollSpeed); }

  void onStart() override { rend = object().get<Renderer>(); }
  void onUpdate() override {
    // The offset comes from the clock and is not added up, so it gathers no error: at 0.5 tiles a
    // second it is 2 after 4 seconds.
    rend->ownMaterial()->setTextureOffset("_MainTex", {time::now() * scrollSpeed, 0});
  }

  float scrollSpeed = 0.5f;  // tiles a second
  Ref<Renderer> rend;
};
REGISTER_COMPONENT(ScrollGround);

// Slides two layers of ripples past each other.
struct WaterAnim : Component {
  void onUpdate() override {
    Material& water = *object().get<Renderer>()->ownMaterial();
    // Both offsets come from the same clock but differ in direction and pace. After 10 seconds the
    // main layer is at (0.5, 0.24) and the detail layer at (0.12, -0.3).
    water.setTextureOffset("_MainTex", Vec2(0.05f, 0.024f) * time::now());
    water.setTextureOffset("_DetailAlbedoMap", Vec2(0.012f, -0.03f) * time::now());
  }
};
REGISTER_COMPONENT(WaterAnim);

// Lets an animation colour a two-tone material, on this renderer alone.
struct TonesShaderMediator : Component {
  static void describe(Type<TonesShaderMediator>& type) {
    type.field("color1", &TonesShaderMediator::color1).field("color2", &TonesShaderMediator::color2);
  }

  void onCreate() override { ruz = object().get<Renderer>()->ownMaterial(); }

  void onUpdate() override {
    // Written every frame, because an animation changes the fields without calling anything here.
    ruz->setColor("_Color1", color1);
    ruz->setColor("_Color2", color2);
  }

  Color color1, color2;
  Asset<Material> ruz;
};
REGISTER_COMPONENT(TonesShaderMediator);

// The same for everything that shares the material. The fields start from the material, not from the scene.
struct TonesShaderMediatorShared : Component {
  static void describe(Type<TonesShaderMediatorShared>& type) {
    using Self = TonesShaderMediatorShared;
    type.field("controlRotation", &Self::controlRotation).field("rotation", &Self::rotation);
    type.field("controlTiling", &Self::controlTiling).field("tiling", &Self::tiling);
    type.field("controlColor1", &Self::controlColor1).field("color1", &Self::color1);
    type.field("controlColor2", &Self::controlColor2).field("color2", &Self::color2);
    type.field("controlUV", &Self::controlUV).field("UV", &Self::UV);
    type.method("setColor2", &Self::setColor2).method("setRotation", &Self::setRotation);
    type.method("setTiling", &Self::setTiling).method("setUV", &Self::setUV);
  }

  void onCreate() override {
    const Renderer* renderer = object().tryGet<Renderer>();
    // A renderer takes precedence over an image. Its material is used directly, not through
    // ownMaterial, which is what makes the changes reach everything that shares it.
    ruz = renderer ? renderer->material : object().get<Image>()->material;
    if (!ruz) {
      // Disabling comes before the throw, so that onLateUpdate does not go on to run with an empty
      // ruz.
      setEnabled(false);
      throw Error("it has no material to drive");
    }
    // Starting from the material's own values means that switching on a control flag changes
    // nothing until its field is changed.
    rotation = ruz->getFloat("_Rotation");
    tiling = ruz->getFloat("_Tiling");
    color1 = ruz->getColor("_Color1");
    color2 = ruz->getColor("_Color2");
    UV = ruz->getVector("_UV");
  }

  // Only properties whose flag is on are written. The others stay as they are in the material, so
  // several drivers can each handle a different property of it.
  void onLateUpdate() override {
    if (controlColor1) ruz->setColor("_Color1", color1);
    if (controlColor2) setColor2(color2);
    if (controlRotation) setRotation(rotation);
    if (controlTiling) setTiling(tiling);
    if (controlUV) setUV(UV);
  }

  // The setters below write to the material and leave the fields alone. While the matching flag is
  // on, the next onLateUpdate puts the field's value back: with controlRotation on and rotation 0,
  // setRotation(1) lasts only until then.
  void setColor2(Color col) { ruz->setColor("_Color2", col); }
  void setRotation(float rot) { ruz->setFloat("_Rotation", rot); }
  void setTiling(float tiles) { ruz->setFloat("_Tiling", tiles); }
  // The last two components of "_UV" become zero, as the field holds just the first two.
  void setUV(Vec2 shift) { ruz->setVector("_UV", Vec4(shift, 0, 0)); }

  bool controlRotation = false, controlTiling = false, controlColor1 = false, controlColor2 = false,
       controlUV = false;
  float rotation = 0;  // radians
  float tiling = 0;
  Color color1, color2;
  Vec2 UV;
  Asset<Material> ruz;
};
REGISTER_COMPONENT(TonesShaderMediatorShared);

}  // namespace
}  // namespace mt
