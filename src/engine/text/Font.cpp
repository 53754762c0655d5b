/*
 * Opens font files on demand, shapes runs of text with HarfBuzz and turns single glyphs into
 * coverage bitmaps with FreeType. Each font holds the same file in both libraries, so a glyph id
 * that shape() returns can be handed to rasterise(). Shaping works in ems and does not depend on a
 * size, while rasterising takes its size in pixels with each request. Fonts live in static
 * storage, so pointers to them stay good while the program runs.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/Log.h"

namespace mt {
namespace {

constexpr const char* fontFolder = "/usr/share/fonts/";
constexpr int unitsPerEm = 2048;
constexpr FT_Fixed fixedOne = 0x10000;
// In 16.16 fixed point. It moves a point right by a fifth of its height: 10 pixels above the
// baseline gives 2 pixels.
constexpr FT_Matrix italicShear{fixedOne, fixedOne / 5, 0, fixedOne};

// FreeType measures in 26.6 fixed point, so 1.5 pixels become 96.
FT_Pos toSixtyFourths(float pixels) { return std::lround(pixels * 64); }

FT_Library freeType() {
  static const FT_Library library = [] {
    FT_Library opened = nullptr;
    FT_Init_FreeType(&opened);
    return opened;
  }();
  return library;
}

// Replaces the glyph by its outer border, filled, which lies `pixels` further out all round. The
// old glyph is destroyed by the call. If no stroker can be made, the glyph keeps its shape.
void grow(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(freeType(), &stroker) != 0) return;
  FT_Stroker_Set(stroker, toSixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
  GlyphBitmap copy{int(glyph.bitmap.width), int(glyph.bitmap.rows), glyph.left, glyph.top};
  for (int y = 0; y < copy.height; ++y) {
    // Rows in FreeType's buffer lie `pitch` bytes apart, which can be more than the width. The
    // copy is packed, without that padding.
    const std::uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
    copy.coverage.insert(copy.coverage.end(), row, row + copy.width);
  }
  return copy;
}

}  // namespace

EnumNames namesOf(FontRole) {
  return {{"bold", FontRole::Bold}, {"medium", FontRole::Medium}, {"title", FontRole::Title}};
}

// A file that cannot be read gives a face without glyphs, so that the fallbacks take over.
struct Font::Face {
  explicit Face(const std::string& path) {
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    shaper = hb_font_create(tables);
    hb_font_set_scale(shaper, unitsPerEm, unitsPerEm);
    // The font holds a reference to the face and the face one to the blob, so both can be let go
    // here and live as long as `shaper`.
    hb_face_destroy(tables);
    hb_blob_destroy(file);
    // On failure `outlines` stays null, which rasterise() and the destructor test for.
    if (FT_New_Face(freeType(), path.c_str(), 0, &outlines) != 0)
      log::warning("Cannot read the font {}", path);
  }
  Face(const Face&) = delete;
  ~Face() {
    hb_font_destroy(shaper);
    if (outlines) FT_Done_Face(outlines);
  }

  hb_font_t* shaper = nullptr;
  FT_Face outlines = nullptr;
};

Font& Font::of(FontRole role) {
  // Indexed by the role's value, so the order must be that of FontRole.
  static Font fonts[] = {Font("truetype/quicksand/Quicksand-Bold.ttf"),
                         Font("truetype/quicksand/Quicksand-Medium.ttf"),
                         Font("opentype/lobstertwo/LobsterTwo-Bold.otf")};
  return fonts[int(role)];
}

Font* Font::find(FontRole role, char32_t character) {
  static Font symbols("truetype/dejavu/DejaVuSans-Bold.ttf");
  static Font japanese("truetype/motoya-l-maruberi/MTLmr3m.ttf");
  // Asking a font opens its file, so a fallback is not opened until a character is missing from
  // the fonts before it.
  for (Font* font : {&of(role), &of(FontRole::Bold), &symbols, &japanese}) {
    if (font->has(character)) return font;
  }
  return nullptr;
}

Font::Font(std::string file) : file_(std::move(file)) {}
Font::~Font() = default;

Font::Face& Font::face() {
  if (!face_) face_ = std::make_unique<Face>(fontFolder + file_);
  return *face_;
}

bool Font::has(char32_t character) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(face().shaper, character, &glyph);
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view text, int first, int count) {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  // HarfBuzz gets the whole text and the range to shape, so it sees the neighbours of the run.
  // Clusters therefore count from the start of the text, not from `first`.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()),
                      first, count);
  // Set before the guess, which fills in only what is still unset. Glyphs thus come out from left
  // to right in any script.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  // Ligatures would swallow the caret and make a typewriter print two letters at once.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  hb_shape(face().shaper, buffer.get(), &noLigatures, 1);

  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // The font's scale is 2048 units an em, so an advance of 1024 becomes 0.5.
  constexpr float em = 1.f / unitsPerEm;
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(length);
  for (unsigned i = 0; i < length; ++i) {
    glyphs.push_back({infos[i].codepoint, int(infos[i].cluster), positions[i].x_advance * em,
                      positions[i].x_offset * em, positions[i].y_offset * em});
  }
  return glyphs;
}

GlyphBitmap Font::rasterise(const GlyphRequest& request) {
  const FT_Face outlines = face().outlines;
  FT_Glyph glyph = nullptr;
  // A resolution of 0 stands for 72 dots an inch, where a point is a pixel. FT_Get_Glyph comes
  // last, so there is no glyph to free when an earlier call fails. Embedded bitmaps are refused
  // because the steps below need an outline to shear and grow.
  if (!outlines || FT_Set_Char_Size(outlines, 0, toSixtyFourths(request.size), 0, 0) != 0 ||
      FT_Load_Glyph(outlines, request.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(outlines->glyph, &glyph) != 0) {
    return {};
  }
  FT_Vector shift{toSixtyFourths(request.shift), 0};
  FT_Glyph_Transform(glyph, request.italic ? &italicShear : nullptr, &shift);
  if (request.spread > 0) grow(glyph, request.spread);

  GlyphBitmap bitmap;
  // On success the outline is destroyed and `glyph` becomes the bitmap; on failure it is still the
  // outline. Either way one glyph is left to free.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace mt
