/*
 * Composes SVG text for characters' faces out of the parts in kit/face.svg and hands it to
 * Drawings to plan as sprites. Each row of the expression table becomes an Expression, Head turns
 * that into SVG fitted to one character, and Character combines it with the portrait. This takes
 * two passes: first the characters offer their portraits as kits, extended with a figure per
 * expression; after that come the overlays, patches and avatars, which refer to these kits by
 * href.
 */
#include "Faces.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "System.h"
#include "Table.h"

namespace mt::cook {
namespace {

constexpr std::array<int, 2> sides{-1, 1};  // the left and the right of the picture
constexpr float avatarRadius = 250;         // portrait units around the head
constexpr float avatarDrop = 16;            // from the middle of the head, to take in the shoulders
constexpr float avatarSide = 256;

// The shift of the iris within the eye, in the kit's units, before the eye is scaled. SVG's y
// grows downwards, so the default looks slightly up.
struct Gaze {
  float x = 0, y = -3;
};
const std::map<std::string, Gaze> gazes{{"look-left", {-13, -1}},
                                        {"look-right", {13, -1}},
                                        {"look-up", {3, -17}},
                                        {"look-down", {-2, 7}},
                                        {"look-aloft", {11, -11}}};

// One row of the table: which parts of kit/face.svg make the expression.
struct Expression {
  // Brows, eyes and mouth are kept without their id prefix, while iris, cheeks and marks are whole
  // ids. In the arrays, the left of the picture comes first.
  std::array<std::string, 2> brows, eyes;
  std::string mouth, iris = "iris-plain";
  Gaze gaze;
  std::vector<std::string> cheeks, marks;
};
using Expressions = std::map<std::string, Expression>;

// Three words are required, in the order brows, eyes, mouth; extras may follow in any order. The
// last gaze or iris wins, whereas cheeks and marks pile up.
Expression readExpression(const Table& row, const SvgDocument& kit) {
  // Looks the part up while the table is read, so that a misspelt name is blamed on its row.
  // Returns the name without the prefix.
  const auto checked = [&](const std::string& prefix, const std::string& name) {
    if (!kit.find(prefix + name)) row.fail(fmt::format("kit/face.svg has no '{}{}'", prefix, name));
    return name;
  };
  // The word open/closed gives the left side open and the right side closed. Without a slash,
  // substr takes the whole word and both sides are the same.
  const auto pair = [&](const std::string& prefix, const std::string& word) {
    const size_t slash = word.find('/');
    return std::array{checked(prefix, word.substr(0, slash)),
                      checked(prefix, slash == std::string::npos ? word : word.substr(slash + 1))};
  };
  std::istringstream words(row.text());
  std::string brows, eyes, mouth;
  if (!(words >> brows >> eyes >> mouth)) row.fail("an expression starts with brows, eyes and a mouth");
  Expression expression;
  expression.brows = pair("brow-", brows);
  expression.eyes = pair("lid-", eyes);
  expression.mouth = checked("mouth-", mouth);
  for (std::string extra; words >> extra;) {
    if (gazes.contains(extra)) {
      expression.gaze = gazes.at(extra);
    } else if (extra.starts_with("iris-")) {
      expression.iris = checked("", extra);
    } else if (extra.starts_with("cheek-")) {
      expression.cheeks.push_back(checked("", extra));
    } else if (extra.starts_with("mark-")) {
      expression.marks.push_back(checked("", extra));
    } else {
      row.fail(fmt::format("'{}' is not a gaze, iris-NAME, cheek-NAME or mark-NAME", extra));
    }
  }
  return expression;
}

std::vector<Table> listOf(size_t count, const Table& list) {
  std::vector<Table> items = list.items();
  if (items.size() != count) list.fail(fmt::format("expected a list of {}", count));
  return items;
}

template <size_t count>
std::array<float, count> numbers(const Table& list) {
  const std::vector<Table> items = listOf(count, list);
  std::array<float, count> values;
  for (size_t i = 0; i < count; ++i) values[i] = items[i].number(-1000, 1000);
  return values;
}

std::string part(const std::string& id, const std::string& attributes = "") {
  return fmt::format(R"(<use href="kit/face.svg#{}" {}/>)", id, attributes);
}

// Writes the parts of the kit as SVG, fitted to one head.
class Head {
 public:
  Head(const Table& fit, const SvgDocument& kit)
      : kit_(kit),
        place_(numbers<3>(fit["head"])),
        eyes_(numbers<4>(fit["eyes"])),
        mouth_(numbers<2>(fit["mouth"])),
        browColour_(listOf(2, fit["brows"])[0].text()),
        browWidth_(listOf(2, fit["brows"])[1].number(1, 40)),
        iris_(fit["iris"].text()),
        lips_(fit["lips"].text()),
        restingEye_(fit.has("resting") ? fit["resting"].text() : "open") {}

  float x() const { return place_[0]; }
  float y() const { return place_[1]; }

  // `id` keeps the clip paths of one face apart from another's.
  std::string face(const Expression& expression, const std::string& id) const {
    std::string svg;
    for (size_t i = 0; i < sides.size(); ++i) {
      // Holds only for an open eye under two calm brows. If the resting eye is half, "calm open"
      // gets two half eyes, "calm open/closed" changes just the left one, and a calm brow on one
      // side only changes neither.
      const bool resting = expression.eyes[i] == "open" && expression.brows[i] == "calm" &&
                           expression.brows[0] == expression.brows[1];
      svg += eye(sides[i], resting ? restingEye_ : expression.eyes[i], expression, id);
      for (const std::string& cheek : expression.cheeks) svg += part(cheek, atEye(sides[i]));
      svg += part("brow-" + expression.brows[i], fmt::format(R"({} stroke="{}" stroke-width="{}")",
                                                             atEye(sides[i]), browColour_, browWidth_));
    }
    // A mark is drawn once, placed by the right eye, unlike cheeks, which are mirrored onto both
    // sides. Coming after the loop, it lies over eyes and brows.
    for (const std::string& mark : expression.marks) svg += part(mark, atEye(1));
    return onHead(svg + lips(expression.mouth));
  }

  std::string blink(const std::string& shape) const {
    return onHead(eye(-1, shape, {}, "blink") + eye(1, shape, {}, "blink"));
  }
  std::string mouth(const std::string& shape) const { return onHead(lips(shape)); }

  std::string eyeWindows() const {
    return window(part("eye-window", atEye(-1)) + part("eye-window", atEye(1)));
  }
  std::string mouthWindow() const { return window(part("mouth-window", atMouth())); }

 private:
  std::string eye(int side, const std::string& shape, const Expression& expression,
                  const std::string& id) const {
    std::string svg;
    // A shape that has no white in the kit is drawn as its lid alone, without an iris.
    if (const std::string white = "white-" + shape; kit_.find(white)) {
      // The iris is mirrored back, so that both eyes look the same way and catch the same light.
      const std::string iris =
          part(expression.iris, fmt::format(R"svg(color="{}" transform="scale({} 1) translate({} {})")svg",
                                            iris_, side, expression.gaze.x, expression.gaze.y));
      // The white serves twice, as the paint beneath the iris and as its clip. All expressions of
      // a character end up in one document, so the clip's id must differ by expression and side;
      // the digest makes a single word of a name that may hold spaces.
      svg = fmt::format(R"svg(<clipPath id="{0}{1}">{2}</clipPath>{3}<g clip-path="url(#{0}{1})">{4}</g>)svg",
                        "eye-" + digest(id), side, part(white), part(white, R"(fill="#fffaf0")"), iris);
    }
    svg += part("lid-" + shape, R"(stroke="#221f36" stroke-width="6")");
    return fmt::format("<g {}>{}</g>", atEye(side), svg);
  }

  std::string lips(const std::string& shape) const {
    return part("mouth-" + shape, fmt::format(R"({} stroke="{}" stroke-width="8")", atMouth(), lips_));
  }

  std::string atEye(int side) const {
    // With eyes [60, 5, 1.2, 1], the right eye gets translate(60 5) scale(1.2 1) and the left
    // translate(-60 5) scale(-1.2 1), its mirror image.
    return fmt::format(R"svg(transform="translate({} {}) scale({} {})")svg", side * eyes_[0], eyes_[1],
                       side * eyes_[2], eyes_[3]);
  }
  std::string atMouth() const {
    return fmt::format(R"svg(transform="translate(0 {}) scale({})")svg", mouth_[0], mouth_[1]);
  }
  std::string atHead() const {
    return fmt::format(R"svg(transform="translate({} {}) rotate({})")svg", x(), y(), place_[2]);
  }
  std::string onHead(const std::string& svg) const {
    return fmt::format(R"(<g {} fill="none" stroke-linecap="round" stroke-linejoin="round">{}</g>)", atHead(),
                       svg);
  }
  // White lets the masked drawing show, and whatever lies outside the shapes stays hidden.
  // planPatch refers to the mask by this id, so a document can hold just one window.
  std::string window(const std::string& shapes) const {
    // A clip path would cut each layer by itself, and let the lower ones show along its edge.
    return fmt::format(R"(<mask id="window"><g {} fill="#fff">{}</g></mask>)", atHead(), shapes);
  }

  const SvgDocument& kit_;
  std::array<float, 3> place_;  // x, y, degrees
  std::array<float, 4> eyes_;   // x, y, width and height factors
  std::array<float, 2> mouth_;  // y, size factor
  std::string browColour_;
  float browWidth_;
  std::string iris_, lips_, restingEye_;
};

// A portrait, and the faces that go on it.
class Character {
 public:
  Character(std::string key, const Table& fit, const Expressions& known, const SvgDocument& kit)
      : key_(std::move(key)), source_(fit.where()), head_(fit, kit), colour_(fit["colour"].text()) {
    fit.allowOnly({"head", "eyes", "mouth", "brows", "iris", "lips", "resting", "colour", "expressions"});
    // Planned whether listed or not. The expression table has to define it, and also smile, which
    // the avatar uses.
    expressions_ = {"neutral"};
    for (const Table& name : fit["expressions"].items()) {
      if (!known.contains(name.text())) name.fail(fmt::format("there is no expression '{}'", name.text()));
      expressions_.push_back(name.text());
    }
    // Figures are made for every known expression, not just those listed for this character, so
    // that a drawing can refer to any. The id NAME holds body, face and front; face-NAME, nested
    // inside it, leaves out the body, for laying over the bare portrait.
    for (const auto& [name, expression] : known) {
      const std::string face = head_.face(expression, name);
      figures_ += fmt::format(R"(<g id="{0}">{1}<g id="face-{0}">{2}{3}</g></g>)", idOf(name), use("body"),
                              face, use("front"));
    }
  }

  // Lets drawings refer to the portrait's own ids, and to the whole figure by any expression.
  void offer(const Plan& plan, Drawings& drawings) const {
    const fs::path file = plan.content() / "art/Portraits" / (key_ + ".svg");
    if (!fs::exists(file)) throw SourceError(source_, fmt::format("there is no Portraits/{}.svg", key_));
    std::string portrait = readFile(file);
    // The figures go before the last closing tag, to be inside the root. If there is none, rfind
    // gives npos, and the min turns that into an append, where insert would throw.
    portrait.insert(std::min(portrait.rfind("</svg>"), portrait.size()), figures_);
    drawings.addKit(key_, std::move(portrait), {file});
  }

  void plan(Drawings& drawings) const {
    for (const std::string& name : expressions_) {
      planOverlay(drawings, "FacialExpressions", name, use("face-" + idOf(name)));
    }
    planPatch(drawings, "blink_full", head_.eyeWindows(), head_.blink("closed"));
    planPatch(drawings, "blink_half", head_.eyeWindows(), head_.blink("half"));
    planPatch(drawings, "mouth1", head_.mouthWindow(), head_.mouth("parted"));
    planPatch(drawings, "mouth2", head_.mouthWindow(), head_.mouth("open"));
    planAvatar(drawings);
  }

 private:
  static std::string idOf(std::string expression) {
    // An id can't contain spaces, so "very sad" becomes very-sad. The figures and the overlays
    // that refer to them must agree on this.
    std::ranges::replace(expression, ' ', '-');
    return expression;
  }

  std::string use(const std::string& id) const {
    return fmt::format(R"(<use href="Portraits/{}.svg#{}"/>)", key_, id);
  }

  void planOverlay(Drawings& drawings, const char* folder, const std::string& name,
                   const std::string& svg) const {
    drawings.planText(fmt::format("Image/{}/{}/{}", folder, key_, name),
                      fmt::format(R"(<svg viewBox="0 0 900 1000">{}</svg>)", svg), source_);
  }

  // Repaints the bare portrait inside a window, to hide whatever the expression has there.
  void planPatch(Drawings& drawings, const std::string& name, const std::string& window,
                 const std::string& parts) const {
    // The layers are stacked as in a whole figure, so that front covers the new parts just as it
    // covers a face.
    planOverlay(drawings, "Faces", name,
                fmt::format(R"svg({}<g mask="url(#window)">{}{}{}</g>)svg", window, use("body"), parts,
                            use("front")));
  }

  // Read from the right, the transforms move the point 16 below the head's middle to the origin,
  // scale by 128 / 250 = 0.512 and shift to (128, 128). A circle of 250 portrait units thus just
  // fills the picture.
  void planAvatar(Drawings& drawings) const {
    constexpr auto layout = R"svg(<svg viewBox="0 0 {0} {0}">
      <clipPath id="round"><circle cx="{1}" cy="{1}" r="{1}"/></clipPath>
      <g clip-path="url(#round)"><rect width="{0}" height="{0}" fill="{2}"/>
      <g transform="translate({1} {1}) scale({3}) translate({4} {5})">{6}</g></g></svg>)svg";
    drawings.planText("Image/Avatars/" + key_,
                      fmt::format(layout, avatarSide, avatarSide / 2, colour_, avatarSide / 2 / avatarRadius,
                                  -head_.x(), -head_.y() - avatarDrop, use("smile")),
                      source_);
  }

  std::string key_;
  Where source_;
  Head head_;
  std::string colour_, figures_;
  std::vector<std::string> expressions_;
};

}  // namespace

void planFaces(Plan& plan, Drawings& drawings) {
  const fs::path file = plan.content() / "art/faces.yaml";
  if (!fs::exists(file)) return;
  std::vector<Character> cast;
  plan.attempt([&] {
    const Table table = Table::load(file);
    table.allowOnly({"expressions", "characters"});
    // The characters keep a reference to this kit after the block ends, so it has to stay alive in
    // drawings until they are planned.
    const SvgDocument& kit = drawings.kit("face", table.where());
    Expressions known;
    for (const auto& [name, row] : table["expressions"].entries()) known[name] = readExpression(row, kit);
    for (const auto& [key, fit] : table["characters"].entries()) {
      cast.emplace_back(key, fit, known, kit).offer(plan, drawings);
    }
  });
  // Only now, since one portrait may borrow from another.
  for (const Character& character : cast) plan.attempt([&] { character.plan(drawings); });
}

}  // namespace mt::cook
