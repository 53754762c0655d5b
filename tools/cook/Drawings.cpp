/*
 * Turns SVG files into sprite jobs, one for a plain drawing and one for each symbol of a sheet. A
 * sprite goes through layoutOf, which reads and checks its size, and then through Inliner, which
 * builds one self-contained SVG out of the drawing and whatever it refers to, in its own document
 * or in kits. Drawings loads a kit on its first use and keeps it for later sprites. Faults are
 * thrown as SourceError with their place in the source.
 */
#include "Drawings.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "Sprite.h"
#include "System.h"

namespace mt::cook {
namespace {

constexpr std::string_view sheetSuffix = ".sheet.svg", svgSuffix = ".svg";
constexpr float largestSide = 8192;  // pixels

// The numbers of an attribute that the drawing has or takes from its sheet.
template <size_t count>
std::array<float, count> numbers(const SvgDocument& document, pugi::xml_node drawing, const char* name,
                                 std::array<float, count> values) {
  // A symbol's own attribute goes before the sheet's. For a drawing that is a whole file, both are
  // the root.
  const pugi::xml_node holder = drawing.attribute(name) ? drawing : document.root();
  if (!holder.attribute(name)) return values;
  std::string text = holder.attribute(name).value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  for (float& value : values) in >> value;
  // Too few numbers, or a word among them, leave the stream failed; one too many is caught as
  // `extra`.
  if (std::string extra; !in || in >> extra) {
    throw SourceError(document.where(holder),
                      fmt::format("{} takes {} number(s), not '{}'", name, count, text));
  }
  return values;
}

SpriteLayout layoutOf(const SvgDocument& document, pugi::xml_node drawing) {
  // Without a viewBox the width and height serve, and if those are missing too the sizes are 0 and
  // refused below.
  const auto box =
      numbers<4>(document, drawing, "viewBox",
                 {0, 0, drawing.attribute("width").as_float(), drawing.attribute("height").as_float()});
  SpriteLayout layout{box[2], box[3], numbers<1>(document, drawing, "data-scale", {1})[0]};
  layout.border = numbers(document, drawing, "data-border", layout.border);
  layout.pivot = numbers(document, drawing, "data-pivot", layout.pivot);
  layout.trimmed =
      layout.border == std::array<float, 4>{} && numbers<1>(document, drawing, "data-tile", {0})[0] == 0;
  // The upper limit counts pixels after scaling: a side of 4096 at scale 2 just passes.
  if (std::min({layout.width, layout.height, layout.scale}) <= 0 ||
      std::max(layout.width, layout.height) * layout.scale > largestSide) {
    throw SourceError(document.where(drawing),
                      fmt::format("a drawing needs a viewBox, of 1 to {} pixels a side", largestSide));
  }
  return layout;
}

// Builds one self-contained document. Ids from a kit get its name as a prefix, so that none collide.
class Inliner {
 public:
  Inliner(Drawings& drawings, const SvgDocument& document) : drawings_(drawings), home_{&document, ""} {}

  // Meant for one call on each Inliner, since the result and the ids already seen stay in it.
  std::string flatten(pugi::xml_node drawing, const SpriteLayout& layout) {
    pugi::xml_node svg = result_.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("width") = layout.width;
    svg.append_attribute("height") = layout.height;
    // The drawing comes first, so the sheet only fills in what it lacks, and neither replaces the
    // width and height set above.
    for (pugi::xml_node holder : {drawing, home_.document->root()}) {
      for (pugi::xml_attribute attribute : holder.attributes()) {
        if (!svg.attribute(attribute.name())) svg.append_copy(attribute);
      }
    }
    defs_ = svg.append_child("defs");
    // A symbol's children do not include the sheet's styles; a whole file brings its own along.
    if (drawing != home_.document->root()) copyStyles(home_);
    for (pugi::xml_node child : drawing.children()) copy(home_, child, svg);
    while (!wanted_.empty()) {
      // Copied out, not referenced, as the pop and the additions made by copy() would leave a
      // reference dangling.
      const auto [scope, id] = wanted_.back();
      wanted_.pop_back();
      // Checked here rather than when it is asked for, because the drawing may itself have held
      // the element further on. This also ends circles of references.
      if (!present_.contains(scope.prefix + id)) copy(scope, scope.document->find(id), defs_);
    }
    std::ostringstream text;
    result_.save(text, "", pugi::format_raw);
    return std::move(text).str();
  }

 private:
  // Where an element comes from, and what its ids begin with in the result: nothing for the
  // drawing's own document.
  struct Scope {
    const SvgDocument* document;
    std::string prefix;
  };

  void copy(const Scope& scope, pugi::xml_node original, pugi::xml_node parent) {
    if (original.type() != pugi::node_element) {
      parent.append_copy(original);
      return;
    }
    pugi::xml_node element = parent.append_child(original.name());
    for (pugi::xml_attribute attribute : original.attributes()) {
      element.append_attribute(attribute.name()) = rewrite(scope, original, attribute).c_str();
    }
    for (pugi::xml_node child : original.children()) copy(scope, child, element);
  }

  void copyStyles(const Scope& scope) {
    // A document's styles are wanted once, however many of its elements are used.
    if (!styled_.insert(scope.document).second) return;
    const pugi::xml_node root = scope.document->root();
    for (pugi::xml_node holder : {root, root.child("defs")}) {
      for (pugi::xml_node style : holder.children("style")) defs_.append_copy(style);
    }
  }

  std::string rewrite(const Scope& scope, pugi::xml_node element, pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    std::string value = attribute.value();
    // Noted as it is copied, so flatten() does not fetch the same element again.
    if (name == "id") return *present_.insert(scope.prefix + value).first;
    if (name == "href" || name == "xlink:href") return resolve(scope, element, value);
    constexpr std::string_view opening = "url(";
    for (size_t start = 0; (start = value.find(opening, start)) != std::string::npos;) {
      start += opening.size();
      const size_t length = value.find(')', start) - start;
      // The search goes on from the start of the new text, so a value with several url(...) has
      // them all rewritten.
      value.replace(start, length, resolve(scope, element, value.substr(start, length)));
    }
    return value;
  }

  // Turns "#id", "kit/NAME.svg#id" or "NAME.sheet.svg#id" into a reference within the result, and asks for
  // its target.
  std::string resolve(Scope scope, pugi::xml_node element, std::string reference) {
    std::erase_if(reference, [](char c) { return c == '\'' || c == '"'; });
    const SvgDocument& user = *scope.document;
    const size_t hash = reference.find('#');
    if (hash == std::string::npos) {
      throw SourceError(user.where(element),
                        fmt::format("'{}' is neither #ID nor kit/NAME.svg#ID", reference));
    }
    if (hash > 0) {
      // The reference kit/paints.svg#x gives the kit paints and the new id paints--x. From
      // No.sheet.svg the stem is No.sheet, by whose ending kit() knows a sheet.
      const std::string kit = fs::path(reference.substr(0, hash)).stem();
      scope = {&drawings_.kit(kit, user.where(element)), kit + "--"};
      copyStyles(scope);
    }
    const std::string id = reference.substr(hash + 1);
    if (!scope.document->find(id)) {
      throw SourceError(user.where(element), fmt::format("'{}' names nothing; the ids are:{}", reference,
                                                         scope.document->listIds()));
    }
    wanted_.emplace_back(scope, id);
    return '#' + scope.prefix + id;
  }

  Drawings& drawings_;
  Scope home_;
  pugi::xml_document result_;
  pugi::xml_node defs_;
  std::vector<std::pair<Scope, std::string>> wanted_;
  std::set<std::string> present_;
  std::set<const SvgDocument*> styled_;
};

}  // namespace

SvgDocument::SvgDocument(std::string text, Where origin)
    : text_(std::move(text)), origin_(std::move(origin)) {
  // The parser works on its own copy, so text_ stays whole for turning offsets into line numbers.
  const pugi::xml_parse_result parsed = xml_.load_buffer(text_.data(), text_.size());
  if (!parsed) throw SourceError(whereOffset(parsed.offset), parsed.description());
  index(root());
}

// Gives a null node for an unknown id, which tests as false.
pugi::xml_node SvgDocument::find(const std::string& id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? pugi::xml_node() : found->second;
}

std::string SvgDocument::listIds() const {
  std::string list;
  for (const auto& [id, node] : byId_) list += ' ' + id;
  return list;
}

Where SvgDocument::whereOffset(ptrdiff_t offset) const {
  const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_));
  return {origin_.file, origin_.line + int(std::count(text_.begin(), end, '\n'))};
}

void SvgDocument::index(pugi::xml_node node) {
  if (const pugi::xml_attribute id = node.attribute("id")) byId_.emplace(id.value(), node);
  for (pugi::xml_node child : node.children()) index(child);
}

void Drawings::planFiles() {
  // Each file is an attempt of its own, so one broken drawing does not keep the rest from being
  // planned.
  for (const fs::path& file : plan_.sources("art", svgSuffix)) plan_.attempt([&] { planFile(file); });
}

void Drawings::planText(const std::string& name, std::string svg, const Where& source) {
  const SvgDocument document(std::move(svg), source);
  planSprite(name, document, document.root());
}

const SvgDocument& Drawings::kit(const std::string& name, const Where& user) {
  // If loading throws, the entry stays empty, so the next use tries again and reports the fault at
  // its own place.
  std::unique_ptr<SvgDocument>& kit = kits_[name];
  if (!kit) {
    // "Outfits.sheet.svg#ID" borrows a symbol of a sheet, which lies beside the kit rather than in it.
    const bool isSheet = name.ends_with(".sheet");
    const fs::path file = plan_.content() / (isSheet ? "art" : "art/kit") / (name + ".svg");
    if (!fs::exists(file)) {
      throw SourceError(user, fmt::format("there is no {}{}.svg", isSheet ? "" : "kit/", name));
    }
    kit = std::make_unique<SvgDocument>(readFile(file), Where{file});
  }
  return *kit;
}

// kit() looks here before it looks for a file, so a kit has to be added before a drawing that uses
// it is planned.
void Drawings::addKit(const std::string& name, std::string svg, const Where& source) {
  kits_[name] = std::make_unique<SvgDocument>(std::move(svg), source);
}

void Drawings::planFile(const fs::path& file) {
  std::string name = "Image" / file.lexically_relative(plan_.content() / "art");
  if (name.starts_with("Image/kit/")) return;
  const bool isSheet = name.ends_with(sheetSuffix);
  // The file art/Paints.sheet.svg becomes Image/Paints, and its symbol red becomes
  // Image/Paints/red.
  name.resize(name.size() - (isSheet ? sheetSuffix : svgSuffix).size());
  if (!isSheet) return planText(name, readFile(file), {file});

  const SvgDocument sheet(readFile(file), {file});
  for (pugi::xml_node symbol : sheet.root().children("symbol")) {
    // A faulty symbol costs only itself, not the rest of the sheet.
    plan_.attempt([&] {
      if (!symbol.attribute("id")) throw SourceError(sheet.where(symbol), "a symbol needs an id");
      planSprite(name + '/' + symbol.attribute("id").value(), sheet, symbol);
    });
  }
}

void Drawings::planSprite(const std::string& name, const SvgDocument& document, pugi::xml_node drawing) {
  const SpriteLayout layout = layoutOf(document, drawing);
  plan_.add(
      spriteJob(name, Inliner(*this, document).flatten(drawing, layout), layout, document.where(drawing)));
}

}  // namespace mt::cook
