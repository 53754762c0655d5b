#include "engine/render/Damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace mt {
namespace {

// How far from a pixel the edge smoothing reads: one pixel to find the edge, and one and a half along it.
constexpr float smoothingReach = 3;
// Bilinear filtering and rounding may reach a pixel past the corners.
constexpr float rasterSlack = 1;
constexpr std::size_t maxJoinedInPairs = 32;
// Past this share of the screen one rectangle over all of it is cheaper than several passes.
constexpr float wholeShare = 0.6f;
// Unless opaque places that did not change hid this share of a change: drawing them would cost more.
constexpr float hiddenShare = 0.25f;
// Frames that differ by more added or removed commands than this are not lined up command by command: all
// that lies between their common start and end counts as changed.
constexpr int maxEdits = 256;
// The opaque places that a change is looked for under; each may cut a changed rectangle in four.
constexpr std::size_t maxCovers = 2;

// Mixes in the bytes of values that have no padding, a word at a time.
struct Hash {
  template <class T>
  Hash& add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    std::size_t i = 0;
    for (; i + 8 <= sizeof(T); i += 8) mix(wordAt<std::uint64_t>(bytes + i));
    for (; i + 4 <= sizeof(T); i += 4) mix(wordAt<std::uint32_t>(bytes + i));
    for (; i < sizeof(T); ++i) mix(bytes[i]);
    return *this;
  }
  template <class T>
  Hash& add(const Stamped<T>& resource) {
    return add(resource.pointer).add(resource.stamp);
  }

  template <class W>
  static std::uint64_t wordAt(const unsigned char* bytes) {
    W word;
    std::memcpy(&word, bytes, sizeof(W));
    return word;
  }
  void mix(std::uint64_t word) {
    state = (state ^ word) * 0x9e3779b97f4a7c15ull;
    state ^= state >> 29;
  }

  std::uint64_t state = 0xcbf29ce484222325ull;
};

using Step = FrameSummary::Step;

float area(const Rect& rect) { return std::max(rect.width, 0.f) * std::max(rect.height, 0.f); }
bool isEmpty(const Rect& rect) { return rect.width <= 0 || rect.height <= 0; }

// The parts of one view that decide where its steps land.
struct ViewPlace {
  std::uint64_t hash = 0;
  const RenderTexture* target = nullptr;
  Mat4 worldToClip{1};
  Rect viewport;
  bool hasSolids = false;
};

std::uint64_t hashOf(const BeginView& view) {
  Hash hash;
  hash.add(view.target).add(view.viewport).add(view.clear.has_value());
  if (view.clear) hash.add(*view.clear);
  const Lighting& light = view.lighting;
  hash.add(view.worldToClip).add(view.eye).add(light.direction).add(light.light).add(light.shade);
  return hash.add(light.rim).add(light.fog).add(light.fogStart).add(light.fogEnd).state;
}

Rect grown(const Rect& rect, float by) { return Rect::between(rect.min() - by, rect.max() + by); }

// A point in clip space in front of the camera, on the screen.
Vec2 toPixel(const Vec4& p, const Rect& viewport) {
  return {viewport.x + (p.x / p.w + 1) / 2 * viewport.width,
          viewport.y + (p.y / p.w + 1) / 2 * viewport.height};
}

Rect around(std::span<const Vec4> corners, const ViewPlace& view, const Rect& clip) {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const Vec4& p : corners) {
    if (p.w <= 0) return clip;  // behind a perspective camera: it may reach anywhere
    const Vec2 pixel = toPixel(p, view.viewport);
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  if (low.x > high.x) return {};
  return grown(Rect::between(low, high), rasterSlack).intersection(clip);
}

// Describes a frame's commands, so that two frames can be lined up and the steps that differ found.
class Steps : public FrameSummary {
 public:
  explicit Steps(const DrawFrame& frame) : frame_(frame) {
    hashTextureViews();
    for (const DrawFrame::Command& command : frame.commands) {
      steps.push_back(std::visit([this](const auto& step) { return describe(step); }, command));
    }
  }

 private:
  // A texture that a camera draws into looks as the steps of its views decide.
  void hashTextureViews() {
    const RenderTexture* target = nullptr;
    for (const DrawFrame::Command& command : frame_.commands) {
      if (const auto* view = std::get_if<BeginView>(&command)) target = view->target.pointer;
      if (!target) continue;
      drawnInto_[target].add(std::visit([this](const auto& step) { return describe(step).hash; }, command));
    }
    view_ = {};
  }

  Hash context() const {
    Hash hash;
    return hash.add(view_.hash);
  }

  void addTexture(Hash& hash, const Texture* texture) const {
    const auto drawn = drawnInto_.find(texture);
    if (drawn != drawnInto_.end()) hash.add(drawn->second.state);
  }

  void addMaterial(Hash& hash, const Stamped<Material>& material) const {
    hash.add(material);
    if (!material) return;
    if (material->isAnimated()) hash.add(frame_.seconds);
    if (material->drifts()) hash.add(frame_.driftOf(material.pointer));
    for (const auto& [slot, texture] : material->textures()) addTexture(hash, texture.texture.get());
  }

  Rect onScreen(const Rect& rect) const { return view_.target ? Rect{} : rect.intersection(view_.viewport); }

  Step describe(const BeginView& view) {
    view_ = {.hash = hashOf(view),
             .target = view.target.pointer,
             .worldToClip = view.worldToClip,
             .viewport = view.viewport};
    return {view_.hash, onScreen(view.viewport)};
  }

  Step describe(const DrawBatch& batch) {
    Hash hash = context();
    hash.add(batch.texture).add(batch.clip).add(batch.maskDepth).add(batch.maskStep);
    hash.add(batch.depthTest && view_.hasSolids).add(batch.minified).add(batch.translucent);
    addTexture(hash, batch.texture.pointer);
    addMaterial(hash, batch.material);
    hash.add(batch.indexCount);
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    bool behind = false;
    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
      const Vertex& vertex = frame_.vertices[frame_.indices[i]];
      hash.add(vertex.position).add(vertex.uv).add(vertex.color);
      const Vec4 p = view_.worldToClip * Vec4(vertex.position, 1);
      if (p.w <= 0) {
        behind = true;
        continue;
      }
      const Vec2 pixel(p.x / p.w, p.y / p.w);
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
    }
    const Rect clip = onScreen(batch.clip);
    if (behind || view_.target) return {hash.state, clip};
    const std::array corners{Vec4(low, 0, 1), Vec4(high, 0, 1)};
    return {hash.state, around(corners, view_, clip), coverOf(batch).intersection(clip)};
  }

  // The largest of the batch's quads that paints every pixel inside it opaque: one that lines up with the
  // screen, in opaque colours, over opaque texels, blended normally.
  Rect coverOf(const DrawBatch& batch) const {
    const Material* material = batch.material.pointer;
    const bool plain = !material || (!material->shader() && material->blend() != Blend::Additive &&
                                     material->color().a >= 1);
    const Texture* texture = batch.texture.pointer;
    if (!plain || (texture && !texture->hasOpaqueParts()) || batch.maskDepth > 0 ||
        batch.maskStep != MaskStep::None || (batch.depthTest && view_.hasSolids)) {
      return {};
    }
    Rect best;
    for (std::uint32_t first = batch.firstIndex; first + 6 <= batch.firstIndex + batch.indexCount;
         first += 6) {
      const Rect quad = opaqueQuad(batch, &frame_.indices[first]);
      if (area(quad) > area(best)) best = quad;
    }
    return best;
  }

  // Two triangles that share a diagonal of a rectangle on the screen, as quads are drawn.
  Rect opaqueQuad(const DrawBatch& batch, const std::uint32_t* corners) const {
    const std::uint32_t* second = corners + 3;
    std::array<int, 3> shared{};  // of the first triangle's corners
    int sharedCount = 0;
    for (int i = 0; i < 3; ++i) {
      if (std::count(second, second + 3, corners[i]) == 1) shared[sharedCount++] = i;
    }
    if (sharedCount != 2) return {};
    Vec2 low(INFINITY), high(-INFINITY), lowUv(INFINITY), highUv(-INFINITY);
    std::array<Vec2, 6> pixels;
    for (int i = 0; i < 6; ++i) {
      const Vertex& vertex = frame_.vertices[corners[i]];
      const Vec4 clip = view_.worldToClip * Vec4(vertex.position, 1);
      if (vertex.color.a < 255 || clip.w <= 0) return {};
      pixels[i] = toPixel(clip, view_.viewport);
      low = glm::min(low, pixels[i]);
      high = glm::max(high, pixels[i]);
      lowUv = glm::min(lowUv, vertex.uv);
      highUv = glm::max(highUv, vertex.uv);
    }
    // Every corner on the rectangle's corners, and each triangle half of it.
    constexpr float near = 1e-3f;
    for (const Vec2& pixel : pixels) {
      const Vec2 off = glm::min(glm::abs(pixel - low), glm::abs(pixel - high));
      if (off.x > near || off.y > near) return {};
    }
    const auto halfArea = [&](const Vec2* p) {
      return std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) / 2;
    };
    const float whole = (high.x - low.x) * (high.y - low.y);
    const Vec2 diagonal = glm::abs(pixels[shared[0]] - pixels[shared[1]]);
    if (std::abs(halfArea(&pixels[0]) - whole / 2) > near * whole ||
        std::abs(halfArea(&pixels[3]) - whole / 2) > near * whole || diagonal.x <= near ||
        diagonal.y <= near) {
      return {};
    }
    const Texture* texture = batch.texture.pointer;
    if (texture) {
      // A texture drawn smaller somewhere in the batch has mipmaps, which a quad that magnifies it never
      // reads.
      const Vec2 texels = (highUv - lowUv) * Vec2(texture->width(), texture->height());
      if (batch.minified && std::max(texels.x, texels.y) > std::min(high.x - low.x, high.y - low.y))
        return {};
      if (!texture->opaqueBetween(lowUv, highUv)) return {};
    }
    // Only pixels wholly inside are sure to be painted.
    const Rect inside = Rect::between(glm::ceil(low), glm::floor(high));
    return isEmpty(inside) ? Rect{} : inside;
  }

  Step describe(const DrawMesh& draw) {
    view_.hasSolids = true;
    Hash hash = context();
    hash.add(draw.mesh).add(draw.section).add(draw.localToWorld).add(draw.tint);
    hash.add(draw.recolored).add(draw.translucent);
    addMaterial(hash, draw.material);
    if (view_.target) return {hash.state, {}};
    const Mesh::Section& section = draw.mesh->sections()[draw.section];
    std::array<Vec4, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local(corner & 1 ? section.high.x : section.low.x,
                       corner & 2 ? section.high.y : section.low.y,
                       corner & 4 ? section.high.z : section.low.z);
      corners[corner] = view_.worldToClip * draw.localToWorld * Vec4(local, 1);
    }
    return {hash.state, around(corners, view_, onScreen(view_.viewport))};
  }

  Step describe(const ApplyEffect& effect) {
    Hash hash = context();
    addMaterial(hash, effect.material);
    if (!view_.target) effectViews.push_back(view_.viewport);
    return {hash.state, onScreen(view_.viewport), true};
  }

  Step describe(const SmoothEdges&) {
    if (!view_.target) smoothedViews.push_back(view_.viewport);
    return {context().add(view_.hasSolids).state, onScreen(view_.viewport), true};
  }

  const DrawFrame& frame_;
  ViewPlace view_;
  std::map<const Texture*, Hash> drawnInto_;
};

// Which steps of each frame have no equal in the other, keeping the order: the rest draw the same.
std::pair<std::vector<bool>, std::vector<bool>> unmatched(const std::vector<Step>& a,
                                                          const std::vector<Step>& b) {
  std::vector<bool> lostA(a.size(), true), lostB(b.size(), true);
  std::size_t start = 0;
  while (start < a.size() && start < b.size() && a[start].hash == b[start].hash) {
    lostA[start] = lostB[start] = false;
    ++start;
  }
  std::size_t endA = a.size(), endB = b.size();
  while (endA > start && endB > start && a[endA - 1].hash == b[endB - 1].hash) {
    lostA[--endA] = lostB[--endB] = false;
  }
  const int rows = int(endA - start), columns = int(endB - start);
  if (rows == 0 || columns == 0) return {lostA, lostB};

  // The fewest steps added or removed that turn one into the other, walked along diagonals: after d of
  // them, reach[k] is the furthest row on diagonal k (row - column).
  const int most = std::min(rows + columns, maxEdits);
  const int middle = most + 1;
  std::vector<int> reach(2 * most + 3, 0);
  std::vector<std::vector<int>> trail;
  const auto same = [&](int row, int column) { return a[start + row].hash == b[start + column].hash; };
  for (int d = 0; d <= most; ++d) {
    trail.push_back(reach);
    for (int k = -d; k <= d; k += 2) {
      const bool fromAbove = k == -d || (k != d && reach[middle + k - 1] < reach[middle + k + 1]);
      int row = fromAbove ? reach[middle + k + 1] : reach[middle + k - 1] + 1;
      int column = row - k;
      while (row < rows && column < columns && same(row, column)) ++row, ++column;
      reach[middle + k] = row;
      if (row < rows || column < columns) continue;
      // Back along the way taken, keeping the runs of equal steps.
      for (int back = d; back >= 0; --back) {
        const std::vector<int>& before = trail[back];
        const int here = row - column;
        const bool above =
            back > 0 &&
            (here == -back || (here != back && before[middle + here - 1] < before[middle + here + 1]));
        const int fromRow = back == 0 ? 0 : above ? before[middle + here + 1] : before[middle + here - 1];
        const int fromColumn = back == 0 ? 0 : fromRow - (above ? here + 1 : here - 1);
        const int runStart = back == 0 ? 0 : above ? fromRow : fromRow + 1;
        while (row > runStart && column > runStart - here) {
          --row, --column;
          lostA[start + row] = lostB[start + column] = false;
        }
        row = fromRow;
        column = fromColumn;
      }
      return {lostA, lostB};
    }
  }
  return {lostA, lostB};  // too different to be worth lining up: all of what lies between changed
}

Rect unionOf(const Rect& a, const Rect& b) {
  return Rect::between(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Joins the pair that costs least to join, if they overlap, cost nothing to join or are too many.
bool joinOnce(std::vector<Rect>& rects) {
  std::size_t first = 0, second = 0;
  float cost = INFINITY;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const float extra = overlaps(rects[i], rects[j])
                              ? -INFINITY
                              : area(unionOf(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
      if (extra < cost) std::tie(cost, first, second) = std::tuple(extra, i, j);
    }
  }
  if (cost > 0 && rects.size() <= std::size_t(maxDamageRects)) return false;
  rects[first] = unionOf(rects[first], rects[second]);
  rects.erase(rects.begin() + std::ptrdiff_t(second));
  return true;
}

// `hidden` is the most pixels of one change that opaque places hid.
std::vector<Rect> merged(std::vector<Rect> rects, const Rect& screen, float hidden) {
  // Joining pair by pair costs the cube of the count: many are one rectangle around them all.
  if (rects.size() > maxJoinedInPairs) {
    rects = {std::accumulate(rects.begin(), rects.end(), rects[0], unionOf)};
  }
  while (joinOnce(rects)) {
  }
  float total = 0;
  for (const Rect& rect : rects) total += area(rect);
  if (total > wholeShare * area(screen) && hidden < hiddenShare * area(screen)) return {screen};
  return rects;
}

// Adds what lies in `rect` outside `hole`: up to four pieces.
void addOutside(const Rect& rect, const Rect& hole, std::vector<Rect>& pieces) {
  const Rect cut = rect.intersection(hole);
  if (isEmpty(cut)) return pieces.push_back(rect);
  const Vec2 low = rect.min(), high = rect.max();
  const std::array<Rect, 4> around{Rect::between(low, {high.x, cut.y}),
                                   Rect::between({low.x, cut.max().y}, high),
                                   Rect::between({low.x, cut.y}, {cut.x, cut.max().y}),
                                   Rect::between({cut.max().x, cut.y}, {high.x, cut.max().y})};
  for (const Rect& piece : around) {
    if (!isEmpty(piece)) pieces.push_back(piece);
  }
}

// For each step, the largest pixels that unchanged steps after it paint opaque: a change there is hidden in
// both pictures.
std::vector<std::vector<Rect>> coversAfter(const FrameSummary& frame, const std::vector<bool>& lost) {
  std::vector<std::vector<Rect>> covers(frame.steps.size());
  std::vector<Rect> largest;
  for (std::size_t i = frame.steps.size(); i-- > 0;) {
    covers[i] = largest;
    const Rect& cover = frame.steps[i].cover;
    if (lost[i] || isEmpty(cover)) continue;
    largest.push_back(cover);
    std::ranges::sort(largest, std::greater(), area);
    if (largest.size() > maxCovers) largest.pop_back();
  }
  return covers;
}

std::vector<Rect> changedPixels(const FrameSummary& before, const FrameSummary& after, Vec2 size) {
  const Rect screen = Rect::between({}, size);
  if (before.steps.empty()) return {screen};
  const auto [lostBefore, lostAfter] = unmatched(before.steps, after.steps);
  // Smoothing and effects read beyond the pixels that they write.
  const bool covering = before.effectViews.empty() && before.smoothedViews.empty() &&
                        after.effectViews.empty() && after.smoothedViews.empty();

  std::vector<Rect> rects;
  float hidden = 0;
  const auto collect = [&](const FrameSummary& frame, const std::vector<bool>& lost) {
    const auto covers = covering ? coversAfter(frame, lost) : std::vector<std::vector<Rect>>();
    for (std::size_t i = 0; i < frame.steps.size(); ++i) {
      if (!lost[i]) continue;
      // The copies of a view are kept from frame to frame in order; a new or lost one upsets them all.
      if (frame.steps[i].copiesView) return false;
      const Rect place = frame.steps[i].place.intersection(screen);
      if (isEmpty(place)) continue;
      std::vector<Rect> pieces{place};
      for (const Rect& cover : covering ? covers[i] : std::vector<Rect>()) {
        std::vector<Rect> outside;
        for (const Rect& piece : pieces) addOutside(piece, cover, outside);
        pieces = std::move(outside);
      }
      float left = 0;
      for (const Rect& piece : pieces) left += area(piece);
      hidden = std::max(hidden, area(place) - left);
      rects.insert(rects.end(), pieces.begin(), pieces.end());
    }
    return true;
  };
  if (!collect(before, lostBefore) || !collect(after, lostAfter)) return {screen};
  if (rects.empty()) return {};

  // The smoothing of an edge reads its neighbours, and an effect reads all of its view.
  for (Rect& rect : rects) {
    for (const Rect& view : after.smoothedViews) {
      if (overlaps(rect, view)) rect = unionOf(rect, grown(rect, smoothingReach).intersection(view));
    }
  }
  for (const Rect& view : after.effectViews) {
    if (std::ranges::any_of(rects, [&](const Rect& rect) { return overlaps(rect, view); }))
      rects.push_back(view);
  }
  for (Rect& rect : rects) {
    rect = Rect::between(glm::floor(rect.min()), glm::ceil(rect.max())).intersection(screen);
  }
  return merged(std::move(rects), screen, hidden);
}

}  // namespace

FrameSummary summarise(const DrawFrame& frame) { return Steps(frame); }

Damage damageBetween(const FrameSummary& shown, const FrameSummary& next, Vec2 size) {
  Damage damage{.rects = changedPixels(shown, next, size)};
  for (const Step& step : next.steps) damage.places.push_back(step.place);
  return damage;
}

}  // namespace mt
