#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace mt {

// An element of an XML document, with all below it.
struct XmlElement {
  // Gives the root. No external entity is ever resolved. `file` is for messages. Throws Error, with the line.
  static XmlElement parse(std::string_view xml, std::string_view file);

  std::string name;
  OrderedMap<std::string> attributes;
  std::string text;  // the first piece of it
  std::vector<XmlElement> children;
  // Processing instructions, as name and value. Those outside the root count as the root's.
  std::vector<std::pair<std::string, std::string>> instructions;
  int line = 0;  // where it opens, from 1
};

}  // namespace mt
