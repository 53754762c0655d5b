/*
 * Reads a flat XML record into a map: the root's children give the names, their trimmed text the
 * values.
 */
#include "engine/storage/Xml.h"

#include <pugixml.hpp>

#include "engine/core/Strings.h"

namespace mt {

Value parseXmlRecord(std::string_view xml, std::string_view rootName, std::string_view file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw Error("{}: {}", file, result.description());
  const pugi::xml_node root = document.document_element();
  if (root.name() != rootName) throw Error("{}: expected <{}>", file, rootName);

  Value::Map fields;
  for (const pugi::xml_node& element : root.children()) {
    const std::string text(trim(element.child_value()));
    // Text that is empty after trimming stays an empty text value and does not go through
    // Value::scalar.
    fields.emplace_back(element.name(), text.empty() ? Value(text) : Value::scalar(text));
  }
  return fields;
}

}  // namespace mt
