/*
 * Keeps rasterised glyphs in large coverage textures, so that a glyph is rasterised once for each
 * combination of font, size, shift, spread and slant. A lookup that misses rasterises the glyph,
 * finds it room on a shelf and remembers where it went. Nothing is evicted singly: a hook in the
 * input phase empties the whole atlas when it has too many pages, which ends the life of the
 * references handed out before.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Frame.h"
#include "engine/core/RunState.h"
#include "engine/render/Texture.h"

namespace mt {
namespace {

constexpr int pageSide = 1024;  // pixels
constexpr int margin = 1;       // clear pixels around a glyph, so that filtering fades its edge
constexpr int shelfStep = 8;    // shelves are a multiple of this high
constexpr std::size_t pagesKept = 6;

struct Key {
  Font* font;
  GlyphRequest request;

  bool operator==(const Key&) const = default;
};

struct HashKey {
  std::size_t operator()(const Key& key) const {
    const GlyphRequest& r = key.request;
    // Sizes that differ by a quarter pixel hash apart. Equality still compares the exact fields.
    return std::size_t(key.font) + r.id * 7919 + std::size_t((r.size + r.spread) * 4) * 104729 +
           int(r.shift * 8);
  }
};

// Packs glyphs of like height side by side on shelves.
class Atlas {
 public:
  const AtlasGlyph& get(const Key& key) {
    // References into an unordered_map survive later insertions, so the result holds until the
    // atlas is emptied. Blanks are stored too and are not rasterised again.
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) entry->second = store(key.font->rasterise(key.request));
    return entry->second;
  }

  int glyphCount() const { return int(glyphs_.size()); }
  bool overgrown() const { return pages_.size() > pagesKept; }

 private:
  struct Shelf {
    CoverageTexture* page;
    int y;
    int height;
    int used = 0;
  };

  AtlasGlyph store(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * margin;
    const int height = bitmap.height + 2 * margin;
    if (bitmap.coverage.empty() || std::max(width, height) > pageSide) return {};
    // Rounds the height up to a shelf height: a bitmap of 21 rows needs 23 with its margins and
    // goes on a shelf of 24.
    Shelf& shelf = shelfFor(width, (height + shelfStep - 1) / shelfStep * shelfStep);
    const int x = std::exchange(shelf.used, shelf.used + width);
    shelf.page->write(x + margin, shelf.y + margin, bitmap.width, bitmap.height, bitmap.coverage);

    // `pixels` starts at the bottom left corner, margin included: left 2, top 10 and 8 rows give x
    // = 1 and y = 10 - 8 - 1 = 1.
    constexpr float texel = 1.f / pageSide;
    // The top row was written first, so v runs backwards.
    return {shelf.page,
            {float(bitmap.left - margin), float(bitmap.top - bitmap.height - margin), float(width),
             float(height)},
            {x * texel, (shelf.y + height) * texel, width * texel, -height * texel}};
  }

  Shelf& shelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
      if (shelf.height == height && shelf.used + width <= pageSide) return shelf;
    }
    // New shelves go on the newest page. Without any shelf, y starts at the page's end, which
    // forces the first page to be made.
    int y = shelves_.empty() ? pageSide : shelves_.back().y + shelves_.back().height;
    if (y + height > pageSide) {
      pages_.push_back(std::make_unique<CoverageTexture>(pageSide, pageSide));
      y = 0;
    }
    return shelves_.emplace_back(Shelf{pages_.back().get(), y, height});
  }

  std::vector<std::unique_ptr<CoverageTexture>> pages_;
  std::vector<Shelf> shelves_;
  std::unordered_map<Key, AtlasGlyph, HashKey> glyphs_;
};

RunState<Atlas> atlas;

// Between pictures, when no draw list points at the pages.
const FrameHook dropOvergrownAtlas(Phase::Input, [] {
  if (atlas->overgrown()) *atlas = {};
});

}  // namespace

const AtlasGlyph& glyphAtlas::get(Font& font, const GlyphRequest& request) {
  return atlas->get({&font, request});
}

int glyphAtlas::glyphCount() { return atlas->glyphCount(); }

}  // namespace mt
