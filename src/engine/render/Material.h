#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace mt {

// An image's or sprite's own picture takes this texture's place.
inline constexpr std::string_view mainTexture = "_MainTex";
// Multiplies everything drawn with the material.
inline constexpr std::string_view mainColor = "_Color";

// GLSL that defines `vec4 shade(vec2 uv)`: see docs/drawing.md.
struct Shader : Resource {
  static constexpr std::string_view folder = "shaders";
  static Asset<Shader> load(const ResourceFile& file);

  std::string source;
  bool usesTime = false;
  bool drifts = false;  // reads `_Drift`
};

enum class Blend { Normal, Additive, Opaque };
EnumNames namesOf(Blend);

// A shader and the values that it runs with. Changes show on everything that shares the material.
class Material : public Resource {
 public:
  struct TextureSlot {
    Asset<Texture> texture;
    Vec2 tiling{1, 1};
    Vec2 offset;
  };

  static constexpr std::string_view folder = "materials";
  static Asset<Material> load(const ResourceFile& file);

  Material();
  Asset<Material> copy() const;

  // A property that was never set reads as zero.
  bool has(std::string_view property) const { return properties_.contains(property); }
  float getFloat(std::string_view property) const { return getVector(property).x; }
  Vec4 getVector(std::string_view property) const;
  Color getColor(std::string_view property) const;
  void setFloat(std::string_view property, float value) { setVector(property, {value, 0, 0, 0}); }
  void setVector(std::string_view property, Vec4 value);
  void setColor(std::string_view property, Color color);
  Color color() const { return getColor(mainColor); }
  void setColor(Color color) { setColor(mainColor, color); }

  const Texture* texture(std::string_view slot) const;
  void setTextureOffset(std::string_view slot, Vec2 offset);

  const Asset<Shader>& shader() const { return shader_; }
  Blend blend() const { return blend_; }
  bool isLit() const { return lit_; }
  bool isAnimated() const { return shader_ && shader_->usesTime; }
  bool drifts() const { return shader_ && shader_->drifts; }
  const OrderedMap<TextureSlot>& textures() const { return textures_; }
  std::uint64_t stamp() const { return stamp_; }

 private:
  Asset<Shader> shader_;
  Blend blend_ = Blend::Normal;
  bool lit_ = true;
  OrderedMap<Vec4> properties_;
  OrderedMap<TextureSlot> textures_;
  std::uint64_t stamp_;
};

}  // namespace mt
