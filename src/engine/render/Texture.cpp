/*
 * Keeps pictures as PNG paths, bitmaps, opacity bytes or camera targets, and fills the bound GL
 * texture from them. An ordinary picture is fetched through read() and multiplied by its opacity
 * at the first upload, which also records the blocks of texels that are see-through;
 * opaqueBetween() and hasOpaqueParts() answer from that record, and so give false before it.
 * Coverage textures resend only the span of rows changed since the last upload, and render
 * textures get blank storage for cameras to fill.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/GpuObjects.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"

namespace mt {
namespace {

// Texels a side of the blocks whose opacity is kept.
constexpr int blockSide = 8;

// Rounds up, so that a partly filled block at the edge counts: 9 texels take 2 blocks.
int blocksOver(int texels) { return (texels + blockSide - 1) / blockSide; }

// Filtering straight alpha would fringe every edge with the colour of the clear pixels. Gives, for blocks of
// texels, how many from the first to each are not wholly opaque, summed so that any range of them is counted
// with four look-ups; with a row and a column of zeros first.
std::vector<std::uint32_t> premultiply(Bitmap& bitmap) {
  const int columns = blocksOver(bitmap.width) + 1, rows = blocksOver(bitmap.height) + 1;
  std::vector<std::uint32_t> sums(std::size_t(columns) * rows, 0);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      Pixel& pixel = bitmap.at(x, y);
      if (pixel.a == 255) continue;
      // One such texel marks its whole block. The + 1 skips the zero row and column, so texel (9,
      // 0) marks column 2 of row 1.
      sums[(y / blockSide + 1) * columns + x / blockSide + 1] = 1;
      // Adding 127 rounds to the nearest: 101 at opacity 128 is 50.7 and becomes 51, not 50.
      for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
        *channel = (*channel * pixel.a + 127) / 255;
    }
  }
  for (int row = 1; row < rows; ++row) {
    for (int column = 1; column < columns; ++column) {
      const std::size_t at = std::size_t(row) * columns + column;
      // The sums to the left and above both hold the blocks up and to the left, so those are taken
      // off once. All marks must be set before this pass.
      sums[at] += sums[at - 1] + sums[at - columns] - sums[at - columns - 1];
    }
  }
  return sums;
}

}  // namespace

Asset<Texture> Texture::named(std::string_view name) {
  if (Asset<RenderTexture> target = resources::find<RenderTexture>(name)) return target;
  // Shares the sprite's ownership, or the sprite would be freed and its picture loaded a second time.
  const Asset<Sprite> sprite = resources::load<Sprite>(name);
  return {sprite, sprite->texture.get()};
}

Texture::Texture(int width, int height) : width_(width), height_(height), stamp_(newStamp()) {
  if (std::min(width, height) < 1 || std::max(width, height) > maxPictureSide) {
    throw Error("A texture cannot be {}x{} pixels", width, height);
  }
}

Texture::Texture(Bitmap bitmap) : Texture(bitmap.width, bitmap.height) { bitmap_ = std::move(bitmap); }

Texture::Texture(std::string png, int width, int height) : Texture(width, height) { png_ = std::move(png); }

Texture::~Texture() = default;

Bitmap Texture::read() const { return png_.empty() ? bitmap_ : readPng(png_); }

void Texture::changed() { stamp_ = newStamp(); }

bool Texture::hasOpaqueParts() const {
  const int blocks = blocksOver(width_) * blocksOver(height_);
  // The last sum counts the see-through blocks of the whole picture; when it is below the number
  // of blocks, at least one is wholly opaque.
  return !seeThroughBlocks_.empty() && seeThroughBlocks_.back() < std::uint32_t(blocks);
}

bool Texture::opaqueBetween(Vec2 lowUv, Vec2 highUv) const {
  if (seeThroughBlocks_.empty() || glm::any(glm::lessThan(lowUv, Vec2(0))) ||
      glm::any(glm::greaterThan(highUv, Vec2(1)))) {
    return false;  // unknown, or repeated
  }
  // Filtering reads the texels on both sides of the half-texel point.
  const Vec2 size(width_, height_);
  // For 64 texels and u from 0.25 to 0.5, filtering reads texels 15 to 32, in blocks 1 to 4; low
  // becomes 1 and high, which is one past the end, becomes 5.
  const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(lowUv * size - 0.5f)), glm::ivec2(0),
                                    glm::ivec2(width_, height_) - 1) /
                         blockSide;
  const glm::ivec2 high = glm::clamp(glm::ivec2(glm::floor(highUv * size - 0.5f)) + 1, glm::ivec2(0),
                                     glm::ivec2(width_, height_) - 1) /
                              blockSide +
                          1;
  const int columns = blocksOver(width_) + 1;
  const auto sum = [&](glm::ivec2 corner) {
    return seeThroughBlocks_[std::size_t(corner.y) * columns + corner.x];
  };
  // Counts the see-through blocks from low up to but not including high. A single one makes the
  // answer false, even if its clear texels lie outside the part asked for.
  return sum(high) + sum(low) - sum({low.x, high.y}) - sum({high.x, low.y}) == 0;
}

void Texture::upload(GpuTexture& gpu) const {
  if (gpu.allocated) return;
  // Used when reading fails, so that the texture still gets storage and drawing goes on.
  Bitmap bitmap(1, 1);
  try {
    bitmap = read();
  } catch (const Error& error) {
    log::error("{}", error.what());
  }
  std::vector<std::uint32_t> seeThrough = premultiply(bitmap);
  gpu.opaque = seeThrough.back() == 0;
  // Of a picture that could not be read, nothing is known.
  seeThroughBlocks_.clear();
  // The look-ups assume the declared size, so the sums are kept only if the decoded picture has
  // it.
  if (bitmap.width == width_ && bitmap.height == height_) seeThroughBlocks_ = std::move(seeThrough);
  gpu.canMipmap = true;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
}

CoverageTexture::CoverageTexture(int width, int height)
    : Texture(width, height), coverage_(static_cast<std::size_t>(width) * height) {}

void CoverageTexture::write(int x, int y, int columns, int rowCount, std::span<const std::uint8_t> rows) {
  if (std::min({x, y, columns, rowCount}) < 0 || x + columns > width() || y + rowCount > height() ||
      std::ssize(rows) < columns * rowCount) {
    throw Error("{}x{} pixels do not fit a texture at {}, {}", columns, rowCount, x, y);
  }
  for (int row = 0; row < rowCount; ++row) {
    std::copy_n(rows.begin() + row * columns, columns, coverage_.begin() + (y + row) * width() + x);
  }
  // An empty range must not pull the start to row 0. Writing rows 10 to 19 and then 4 to 6 gives a
  // range from 4 up to 20, the rows between included.
  firstStaleRow_ = firstStaleRow_ < endStaleRow_ ? std::min(firstStaleRow_, y) : y;
  endStaleRow_ = std::max(endStaleRow_, y + rowCount);
  changed();
}

void CoverageTexture::clear() {
  std::ranges::fill(coverage_, 0);
  firstStaleRow_ = 0;
  endStaleRow_ = height();
  changed();
}

Bitmap CoverageTexture::read() const {
  Bitmap bitmap(width(), height());
  std::ranges::transform(coverage_, bitmap.pixels.begin(), [](std::uint8_t a) {
    return Pixel{255, 255, 255, a};
  });
  return bitmap;
}

void CoverageTexture::upload(GpuTexture& gpu) const {
  if (!gpu.allocated) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width(), height(), 0, GL_RED, GL_UNSIGNED_BYTE, coverage_.data());
    // White multiplied by opacity a is a in all four channels, as premultiply() would leave it, so
    // the one stored channel is read for each.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  } else if (firstStaleRow_ < endStaleRow_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, width(), endStaleRow_ - firstStaleRow_, GL_RED,
                    GL_UNSIGNED_BYTE, &coverage_[firstStaleRow_ * width()]);
  }
  firstStaleRow_ = endStaleRow_ = 0;
}

Asset<RenderTexture> RenderTexture::load(const ResourceFile& file) {
  const Value source = file.parse();
  source.allowKeys({"size"});
  const auto size = fromValue<std::array<int, 2>>(source.at("size"));
  return std::make_shared<RenderTexture>(size[0], size[1]);
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

Bitmap RenderTexture::read() const {
  for (Camera* camera : Camera::all()) {
    if (camera->targetTexture.get() == this) camera->render();
  }
  return Display::get().gpu().readBack(*this);
}

void RenderTexture::upload(GpuTexture& gpu) const {
  // Storage is made just once; sending the blank again would wipe what cameras have drawn.
  if (gpu.allocated) return;
  const Bitmap blank(width(), height());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               blank.pixels.data());
}

void Codec<Asset<Texture>>::read(const Value& value, Asset<Texture>& out, const Resolver&) {
  if (value.isNull()) return out.reset();
  const std::string& name = value.asText();
  try {
    out = Texture::named(name);
  } catch (const Error& error) {
    value.fail(error.what());
  }
}

Value Codec<Asset<Texture>>::write(const Asset<Texture>& texture) {
  return texture ? Value(texture->name) : Value();
}

}  // namespace mt
