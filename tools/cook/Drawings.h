#pragma once

#include <memory>
#include <pugixml.hpp>

#include "Plan.h"

namespace mt::cook {

// A parsed SVG file that can say where each of its elements came from.
class SvgDocument {
 public:
  // `origin` is where the text starts.
  SvgDocument(std::string text, Where origin);

  pugi::xml_node root() const { return xml_.document_element(); }
  // An empty node if no element has that id.
  pugi::xml_node find(const std::string& id) const;
  std::string listIds() const;
  Where where(pugi::xml_node node) const { return whereOffset(node.offset_debug()); }

 private:
  Where whereOffset(ptrdiff_t offset) const;
  void index(pugi::xml_node node);

  std::string text_;
  Where origin_;
  pugi::xml_document xml_;
  std::map<std::string, pugi::xml_node> byId_;
};

// Plans sprites from SVG, copying into each drawing just what it uses of its sheet and of the kits.
class Drawings {
 public:
  explicit Drawings(Plan& plan) : plan_(plan) {}

  // Plans every drawing and sheet under content/art.
  void planFiles();
  // Plans the sprite `name` ("Image/...") from SVG text that another planner composed.
  void planText(const std::string& name, std::string svg, const Where& source);
  // The file content/art/kit/NAME.svg; `user` is blamed if there is none.
  const SvgDocument& kit(const std::string& name, const Where& user);
  // Offers composed SVG text to the drawings planned after it, as if it were the kit NAME.
  void addKit(const std::string& name, std::string svg, const Where& source);

 private:
  void planFile(const fs::path& file);
  void planSprite(const std::string& name, const SvgDocument& document, pugi::xml_node drawing);

  Plan& plan_;
  std::map<std::string, std::unique_ptr<SvgDocument>> kits_;
};

}  // namespace mt::cook
