#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Codec.h"

namespace mt {

// Content asks for a font by the job it does, never by file.
enum class FontRole { Bold, Medium, Title };
EnumNames namesOf(FontRole);

// One glyph of a shaped run. Distances are in ems.
struct ShapedGlyph {
  std::uint32_t id = 0;
  int character = 0;  // index of the first character that it stands for
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;
};

// How a glyph is to be rasterised. Distances are in pixels.
struct GlyphRequest {
  std::uint32_t id = 0;
  float size = 0;
  float shift = 0;   // to the right, less than a pixel
  float spread = 0;  // how far the shape is grown, for outlines
  bool italic = false;

  bool operator==(const GlyphRequest&) const = default;
};

// A glyph's coverage, top row first. `left` and `top` lead from the pen to its top left corner.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

// A font file of the system. It is opened on first use and stays open.
class Font {
 public:
  // The role's own font if it has the character, else the first fallback that has it, else null.
  static Font* find(FontRole role, char32_t character);
  static Font& of(FontRole role);

  explicit Font(std::string file);
  ~Font();

  std::vector<ShapedGlyph> shape(std::u32string_view text, int first, int count);
  GlyphBitmap rasterise(const GlyphRequest& request);

 private:
  struct Face;

  Face& face();
  bool has(char32_t character);

  std::string file_;
  std::unique_ptr<Face> face_;
};

}  // namespace mt
