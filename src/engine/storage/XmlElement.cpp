#include "engine/storage/XmlElement.h"

#include <pugixml.hpp>

#include "engine/core/Error.h"

namespace mt {
namespace {

constexpr int deepestNesting = 64;

void addInstructions(XmlElement& element, const pugi::xml_node& node) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pi) element.instructions.emplace_back(child.name(), child.value());
  }
}

XmlElement convert(const pugi::xml_node& node, std::string_view file, int depth) {
  if (depth > deepestNesting) throw Error("{}: its elements nest too deeply", file);
  XmlElement element{node.name(), {}, node.child_value(), {}, {}};
  addInstructions(element, node);
  for (const pugi::xml_attribute& attribute : node.attributes())
    element.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(convert(child, file, depth + 1));
  }
  return element;
}

}  // namespace

XmlElement XmlElement::parse(std::string_view xml, std::string_view file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_pi);
  if (!result) throw Error("{}: {}", file, result.description());
  XmlElement root = convert(document.document_element(), file, 0);
  addInstructions(root, document);
  return root;
}

}  // namespace mt
