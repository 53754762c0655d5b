/*
 * Turns a described list of shapes into one Mesh. ModelBuilder walks the list, going down into
 * groups with a Style that carries the place, colour and other settings inherited so far. For each
 * shape, copiesOf works out the places of its copies, and makeSolid or another model supplies the
 * triangles. Every piece then passes through put, which bakes in place and colour and sorts it by
 * translucency and part; finish makes one section of each such pile.
 */
#include "engine/render/ModelFormat.h"

#include <algorithm>
#include <map>
#include <random>
#include <span>

#include "engine/render/Shapes.h"

namespace mt {
namespace {

constexpr std::size_t maxVertices = 1'000'000;
constexpr int maxCopies = 5000;
constexpr Color shadowColor = colors::ink.withAlpha(0.25f);

// What a shape takes over from the groups around it.
struct Style {
  Mat4 place{1};
  std::optional<Color> color;
  std::string part;
  float glow = 0;
  bool flat = false;
  int sides = 0;  // 0 chooses by size
};

// A missing key gives the fallback; a key that is present must convert to T.
template <class T>
T read(const Value& map, std::string_view key, T fallback) {
  const Value* value = map.find(key);
  return value ? fromValue<T>(*value) : fallback;
}

template <class T>
T positive(const Value& value) {
  const auto size = fromValue<T>(value);
  // Works on numbers and vectors alike: glm::min goes component by component, so {1, 0, 2} yields
  // a zero in the middle and fails. Each component has to reach 0.000001.
  if (glm::min(size, T(1e-6f)) != T(1e-6f)) value.fail("a size must be above zero");
  return size;
}

template <class Point>
std::vector<Point> points(const Value& value, std::size_t atLeast) {
  auto list = fromValue<std::vector<Point>>(value);
  if (list.size() < atLeast) value.fail(fmt::format("expected at least {} points", atLeast));
  return list;
}

int copyCount(const Value& rule, std::size_t sofar) {
  const int count = rule.at("count").asInt();
  // `sofar` is how many copies the rule will multiply: 100 copies and a count of 60 would make
  // 6000, which is refused.
  if (count < 1 || count * sofar > maxCopies)
    rule.fail(fmt::format("expected 1 to {} copies in all", maxCopies));
  return count;
}

Mat4 shifted(Vec3 by) { return composeMatrix(by, {}, Vec3(1)); }

// The whole set of copies, once at each place.
void spread(std::vector<Mat4>& copies, const std::vector<Mat4>& places) {
  std::vector<Mat4> all;
  for (const Mat4& place : places) {
    // `place` stands on the left, so it acts after whatever the copy already does. Three copies at
    // two places give six, the first three at the first place; colorOf deals colours in this
    // order.
    for (const Mat4& copy : copies) all.push_back(place * copy);
  }
  copies = std::move(all);
}

void applyRepeat(std::vector<Mat4>& copies, const Value& rule) {
  rule.allowKeys({"count", "step", "turn"});
  std::vector<Mat4> places;
  // Counting from 0 leaves the first copy where it was: a count of 3 with a step of {2, 0, 0}
  // shifts by 0, 2 and 4. The turn grows in the same way.
  for (int i = 0, count = copyCount(rule, copies.size()); i < count; ++i) {
    places.push_back(composeMatrix(read(rule, "step", Vec3()) * float(i),
                                   fromEuler(read(rule, "turn", Vec3()) * float(i)), Vec3(1)));
  }
  spread(copies, places);
}

// With a generator of its own: a model looks the same in every run, and loading one disturbs no game.
std::vector<Mat4> scattered(const Value& rule) {
  rule.allowKeys({"count", "area", "scale", "turn", "seed"});
  std::mt19937 generator(read(rule, "seed", 1));
  const auto next = [&] { return float(generator()) / float(std::mt19937::max()); };
  // Each component lies between -0.5 and 0.5, so `area` is the full width of the box around the
  // origin. Braces fix the order in which the three numbers are drawn, which plain function
  // arguments would not.
  const auto nextOffset = [&] { return Vec3{next(), next(), next()} - 0.5f; };
  const auto scale = read(rule, "scale", Vec2(1));
  std::vector<Mat4> places;
  for (int i = copyCount(rule, 1); i > 0; --i) {
    // Position, rotation and scale draw from the generator in this order, seven numbers a copy.
    // Changing the order or the number of draws would rearrange every scattered model.
    const Vec3 position = nextOffset() * fromValue<Vec3>(rule.at("area"));
    const Quat rotation = fromEuler(nextOffset() * read(rule, "turn", Vec3(0, 360, 0)));
    places.push_back(composeMatrix(position, rotation, Vec3(lerp(scale.x, scale.y, next()))));
  }
  return places;
}

void applyMirror(std::vector<Mat4>& copies, const Value& axes) {
  for (const char name : axes.asText()) {
    if (name < 'x' || name > 'z') axes.fail("expected some of the letters x, y and z");
    Mat4 flip(1);
    // Negates one column of the matrix: 'y' - 'x' is 1, the y axis. The unflipped copies are kept
    // too, so each letter doubles the number and "xz" gives four times as many.
    flip[name - 'x'] *= -1;
    spread(copies, {Mat4(1), flip});
  }
}

// The order of the steps matters: a copy is scaled and turned about its own origin, then
// scattered, moved to `at`, repeated and mirrored. Because `repeat` follows `at`, its turn swings
// a shape that stands off the origin around it.
std::vector<Mat4> copiesOf(const Value& shape) {
  const Value* scale = shape.find("scale");
  std::vector<Mat4> copies{
      composeMatrix({}, fromEuler(read(shape, "turn", Vec3())), scale ? positive<Vec3>(*scale) : Vec3(1))};
  if (const Value* rule = shape.find("scatter")) spread(copies, scattered(*rule));
  if (const Value* at = shape.find("at")) {
    // `at` is one point or a list of points; a list as its first element tells them apart.
    const bool several = !at->asList().empty() && at->asList().front().isList();
    std::vector<Mat4> places;
    for (const Value& place : several ? at->asList() : Value::List{*at}) {
      places.push_back(shifted(fromValue<Vec3>(place)));
    }
    spread(copies, places);
  }
  if (const Value* rules = shape.find("repeat")) {
    // One rule or a list of them. Each rule works on the result of the one before, so counts of 3
    // and 4 give 12 copies.
    for (const Value& rule : rules->isList() ? rules->asList() : Value::List{*rules})
      applyRepeat(copies, rule);
  }
  if (const Value* axes = shape.find("mirror")) applyMirror(copies, *axes);
  return copies;
}

int sidesFor(float radius, const Style& style) {
  // Larger curves get more sides, always an even number when chosen here: radius 0.25 gives 2 * (3
  // + 6) = 18, while radius 1 gives 30 and is held to 28.
  return style.sides > 0 ? style.sides : std::clamp(2 * roundToInt(3 + 12 * std::sqrt(radius)), 8, 28);
}

Geometry makeCone(const Value& size, float round, const Style& style) {
  const auto numbers = fromValue<Vec3>(size);
  // Unlike `positive`, this lets the third number, a radius, be zero.
  if (numbers.x <= 0 || numbers.y <= 0 || numbers.z < 0) size.fail("a size must be above zero");
  return shapes::cone(numbers.x, numbers.y, numbers.z, round,
                      sidesFor(std::max(numbers.x, numbers.z), style));
}

Geometry makeLathe(const Value& outline, float round, float arc, const Style& style) {
  const auto profile = points<Vec2>(outline, 2);
  // The point with the greatest x decides how many sides the turned outline gets.
  const float widest = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
  return shapes::lathe(profile, round, sidesFor(std::abs(widest), style), arc);
}

Geometry makeSlab(const Value& outline, float depth, float round) {
  Geometry slab = shapes::extrude(points<Vec2>(outline, 3), depth, round);
  // Lays the extruded outline flat by a quarter turn about x, and lowers it by half its depth.
  slab.transform(composeMatrix({0, -depth / 2, 0}, fromEuler({90, 0, 0}), Vec3(1)));
  return slab;
}

Geometry makeSolid(const std::string& kind, const Value& shape, const Style& style) {
  const Value& size = shape.at(kind);
  const float round = std::max(0.f, read(shape, "round", 0.f));
  const float arc = read(shape, "arc", 360.f);
  if (kind == "box") return shapes::box(positive<Vec3>(size), round);
  if (kind == "cone") return makeCone(size, round, style);
  if (kind == "lathe") return makeLathe(size, round, arc, style);
  if (kind == "extrude")
    return shapes::extrude(points<Vec2>(size, 3), positive<float>(shape.at("depth")), round);
  if (kind == "slab") return makeSlab(size, positive<float>(shape.at("depth")), round);
  if (kind == "rod") {
    const auto radius = positive<float>(shape.at("radius"));
    return shapes::rod(points<Vec3>(size, 2), radius, sidesFor(radius, style));
  }
  // The kinds below all pass this check, also sphere and shadow, which then read their size as a
  // single number.
  const auto pair = positive<Vec2>(size);
  const int sides = sidesFor(pair.x, style);
  if (kind == "plane") return shapes::plane(pair);
  if (kind == "sphere") return shapes::capsule(size.asFloat(), 0, sides);
  if (kind == "capsule") return shapes::capsule(pair.x, pair.y, sides);
  if (kind == "cylinder") return shapes::cone(pair.x, pair.y, pair.x, round, sides);
  if (kind == "torus") return shapes::torus(pair.x, pair.y, sides, arc);
  // Only "shadow" gets this far: kindOf admits no unknown kind, and add handles groups and models
  // itself.
  return shapes::softDisc(size.asFloat(), sides);
}

std::string kindOf(const Value& shape) {
  static const std::vector<std::string> kinds{"box",   "sphere", "capsule", "cylinder", "cone",
                                              "torus", "rod",    "lathe",   "extrude",  "slab",
                                              "plane", "shadow", "model",   "group"};
  static const std::vector<std::string> settings{"at",     "turn",    "scale",  "color", "part", "parts",
                                                 "glow",   "flat",    "sides",  "round", "arc",  "depth",
                                                 "radius", "scatter", "repeat", "mirror"};
  std::string kind;
  for (const auto& [key, value] : shape.asMap()) {
    // The one key that is not a setting names the shape. A second such key fails, even if it is a
    // shape's name, so `box` and `sphere` cannot share an entry.
    if (std::ranges::count(settings, key)) continue;
    if (!kind.empty()) value.fail(unknownName("key", key, settings));
    if (!std::ranges::count(kinds, key)) value.fail(unknownName("shape", key, kinds));
    kind = key;
  }
  if (kind.empty()) shape.fail(unknownName("shape", "", kinds));
  return kind;
}

// One section of a mesh, with only the vertices that it uses.
Geometry cutOut(const Mesh& mesh, const Mesh::Section& section) {
  const auto indices = std::span(mesh.geometry().indices).subspan(section.firstIndex, section.indexCount);
  // Relies on addSection having stored each section's vertices side by side. If the indices run
  // from 40 to 63, those 24 vertices are copied and index 45 becomes 5. A section is never empty,
  // so there is always a least and a greatest index.
  const auto [first, last] = std::ranges::minmax(indices);
  Geometry piece;
  piece.vertices.assign(mesh.geometry().vertices.begin() + first,
                        mesh.geometry().vertices.begin() + last + 1);
  for (const std::uint32_t index : indices) piece.indices.push_back(index - first);
  return piece;
}

class ModelBuilder {
 public:
  explicit ModelBuilder(const Value& palette) : palette_(palette) {}

  void addAll(const Value& shapes, const Style& style) {
    for (const Value& shape : shapes.asList()) add(shape, style);
  }

  Asset<Mesh> finish() const {
    auto mesh = std::make_shared<Mesh>();
    // The map sorts by translucency first, so the opaque sections come before the translucent
    // ones, each group by part name.
    for (const auto& [key, geometry] : sections_) mesh->addSection(geometry, key.second, key.first);
    return mesh;
  }

 private:
  // A list of colours is dealt out to the copies in turn.
  Color colorOf(const Value& value, std::size_t copy) const {
    // A list that starts with a number is itself a colour. Otherwise the copy number picks an
    // entry: with two colours, copy 3 takes 3 % 2 = 1, the second.
    if (value.isList() && !value.asList().empty() && !value.asList().front().isNumber()) {
      return colorOf(value.asList()[copy % value.asList().size()], 0);
    }
    // The palette is asked first, so its entry wins over a colour name that fromValue knows.
    const Value* named = value.isText() ? palette_.find(value.asText()) : nullptr;
    return fromValue<Color>(named ? *named : value);
  }

  void add(const Value& shape, const Style& outer) {
    const std::string kind = kindOf(shape);
    Style style{.color = outer.color,
                .part = read(shape, "part", outer.part),
                .glow = read(shape, "glow", outer.glow),
                .flat = read(shape, "flat", outer.flat),
                .sides = read(shape, "sides", outer.sides)};
    if (style.sides != 0 && (style.sides < 3 || style.sides > 128)) shape.fail("expected 3 to 128 sides");
    // A shadow drops the inherited colour, part and flatness and keeps only its sides; its place,
    // and a `color` of its own, are still applied below.
    if (kind == "shadow") style = {.color = shadowColor, .glow = 1, .sides = style.sides};
    // Built once for all copies; put receives its own copy to transform.
    const Geometry solid = kind == "group" || kind == "model" ? Geometry() : solidOf(kind, shape, style);
    std::size_t copy = 0;
    for (const Mat4& place : copiesOf(shape)) {
      style.place = outer.place * place;
      if (const Value* color = shape.find("color")) style.color = colorOf(*color, copy);
      if (kind == "group") {
        addAll(shape.at(kind), style);
      } else if (kind == "model") {
        addModel(shape, style, copy);
      } else {
        put(solid, style, false);
      }
      // Checked after each copy, so nested groups stop soon after passing the limit instead of
      // being built to the end.
      if (vertexCount_ > maxVertices) shape.fail("the model has too many vertices");
      ++copy;
    }
  }

  static Geometry solidOf(const std::string& kind, const Value& shape, const Style& style) {
    try {
      const Geometry solid = makeSolid(kind, shape, style);
      return style.flat ? shapes::faceted(solid) : solid;
    } catch (const ContentError&) {
      // A ContentError passes on unchanged, for instance from a bad size; another Error is
      // reported against this shape.
      throw;
    } catch (const Error& error) {
      shape.fail(error.what());
    }
  }

  void addModel(const Value& shape, const Style& style, std::size_t copy) {
    const auto model = fromValue<Asset<Mesh>>(shape.at("model"));
    if (!model) shape.fail("expected the name of a model");
    const Value parts = read(shape, "parts", Value());
    for (const auto& [part, color] : parts.asMap()) {
      if (!std::ranges::count(model->parts(), part)) color.fail(unknownName("part", part, model->parts()));
    }
    for (const Mesh::Section& section : model->sections()) {
      Geometry piece = cutOut(*model, section);
      Style pieceStyle = style;
      if (const Value* color = parts.find(section.part)) {
        pieceStyle.color = colorOf(*color, copy);
        // White lets the multiplication in `put` yield the chosen colour itself. The alpha stays,
        // so glass remains see-through.
        for (MeshVertex& vertex : piece.vertices) vertex.color = {255, 255, 255, vertex.color.a};
      } else if (!section.part.empty()) {
        // A part that is not recoloured here keeps its name and can still be coloured later; this
        // name wins over the shape's `part`.
        pieceStyle.part = section.part;
      }
      put(std::move(piece), pieceStyle, section.translucent);
    }
  }

  void put(Geometry piece, const Style& style, bool translucent) {
    const Color color = style.color.value_or(colors::white);
    piece.transform(style.place);
    for (MeshVertex& vertex : piece.vertices) {
      vertex.color = Pixel::from(vertex.color.color() * color);
      vertex.glow = std::max(vertex.glow, style.glow);
      // Must follow the line above, as it uses the final glow: a glow of 0.25 takes a rim of 0.8
      // down to 0.6, and a full glow leaves none.
      vertex.rim *= 1 - vertex.glow;
    }
    vertexCount_ += piece.vertices.size();
    // Pieces with the same translucency and part merge into one section, however many shapes they
    // came from.
    sections_[{translucent || color.a < 1, style.part}].append(piece);
  }

  Value palette_;
  std::map<std::pair<bool, std::string>, Geometry> sections_;  // by translucency and part
  std::size_t vertexCount_ = 0;
};

}  // namespace

Asset<Mesh> buildModel(const Value& shapes, const Value& palette) {
  ModelBuilder builder(palette);
  builder.addAll(shapes, {});
  return builder.finish();
}

Asset<Mesh> Mesh::load(const ResourceFile& file) {
  const Value source = file.parse();
  // A bare list holds only shapes; a map can add its own colour names.
  if (source.isList()) return buildModel(source);
  source.allowKeys({"colors", "shapes"});
  return buildModel(source.at("shapes"), read(source, "colors", Value()));
}

}  // namespace mt
