#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Resources.h"

namespace mt {

struct GpuTexture;

// A picture to draw with. Nothing is decoded or sent to the graphics card until it is first drawn.
class Texture : public Resource {
 public:
  // A cooked picture (Image/...) or a render texture. Throws Error when there is neither.
  static Asset<Texture> named(std::string_view name);

  explicit Texture(Bitmap bitmap);
  Texture(std::string png, int width, int height);
  Texture(const Texture&) = delete;
  ~Texture() override;

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t stamp() const { return stamp_; }
  // The pixels, decoded or read back on each call.
  virtual Bitmap read() const;
  // Whether all that drawing the part between these texture coordinates may read is opaque, filtering
  // included. Known once the texture has been drawn: false before, and for any that changes by itself.
  bool opaqueBetween(Vec2 lowUv, Vec2 highUv) const;
  bool hasOpaqueParts() const;

  bool repeats = false;

 protected:
  Texture(int width, int height);
  void changed();

 private:
  friend class Gpu;
  // Sends what the graphics card lacks to the bound texture.
  virtual void upload(GpuTexture& gpu) const;

  int width_;
  int height_;
  std::uint64_t stamp_;
  std::string png_;
  Bitmap bitmap_;
  mutable std::unique_ptr<GpuTexture> gpu_;
  // Of blocks of texels, the number from the first to each that are not wholly opaque, with a row and a
  // column of zeros first.
  mutable std::vector<std::uint32_t> seeThroughBlocks_;
};

// White at one byte of opacity a pixel, filled piece by piece: for glyphs.
class CoverageTexture : public Texture {
 public:
  CoverageTexture(int width, int height);

  // `rows` holds width x height bytes; the first row lands at y, where v = y / the texture's height.
  void write(int x, int y, int width, int height, std::span<const std::uint8_t> rows);
  void clear();
  Bitmap read() const override;

 private:
  void upload(GpuTexture& gpu) const override;

  std::vector<std::uint8_t> coverage_;
  mutable int firstStaleRow_ = 0;
  mutable int endStaleRow_ = 0;
};

// A texture that cameras draw into. As a resource: content/textures/NAME.yaml, holding `size: [W, H]`.
class RenderTexture : public Texture {
 public:
  static constexpr std::string_view folder = "textures";
  static Asset<RenderTexture> load(const ResourceFile& file);

  RenderTexture(int width, int height);

  // Lets the enabled cameras that aim at it draw, and reads the result back.
  Bitmap read() const override;

 private:
  void upload(GpuTexture& gpu) const override;
};

template <>
struct Codec<Asset<Texture>> {
  static void read(const Value& value, Asset<Texture>& out, const Resolver&);
  static Value write(const Asset<Texture>& texture);
};

}  // namespace mt
