/*
 * Parses a document with pugixml and copies it into a tree of XmlElement values that does not
 * depend on the parser's memory. The conversion recurses from the root, and a table of line breaks
 * turns byte offsets into the line numbers that elements and errors carry.
 */
#include "engine/storage/XmlElement.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Error.h"

namespace mt {
namespace {

// The root has depth 0, so an element 64 levels below it still passes. The limit also bounds the
// recursion of convert().
constexpr int deepestNesting = 64;

// Lines from 1, of offsets into the document.
class Lines {
 public:
  explicit Lines(std::string_view text) {
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
      breaks_.push_back(at);
  }
  int of(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;  // not known
    return 1 + static_cast<int>(std::ranges::lower_bound(breaks_, static_cast<std::size_t>(offset)) -
                                breaks_.begin());
  }

 private:
  std::vector<std::size_t> breaks_;
};

void addInstructions(XmlElement& element, const pugi::xml_node& node) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pi) element.instructions.emplace_back(child.name(), child.value());
  }
}

XmlElement convert(const pugi::xml_node& node, std::string_view file, const Lines& lines, int depth) {
  const int line = lines.of(node.offset_debug());
  if (depth > deepestNesting) throw Error("{}:{}: its elements nest too deeply", file, line);
  XmlElement element{node.name(), {}, node.child_value(), {}, {}, line};
  addInstructions(element, node);
  for (const pugi::xml_attribute& attribute : node.attributes())
    element.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element)
      element.children.push_back(convert(child, file, lines, depth + 1));
  }
  return element;
}

}  // namespace

XmlElement XmlElement::parse(std::string_view xml, std::string_view file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_pi);
  const Lines lines(xml);
  if (!result) throw Error("{}:{}: {}", file, lines.of(result.offset), result.description());
  XmlElement root = convert(document.document_element(), file, lines, 0);
  // Instructions beside the root are children of the document, so convert() does not meet them;
  // they follow the root's own.
  addInstructions(root, document);
  return root;
}

}  // namespace mt
