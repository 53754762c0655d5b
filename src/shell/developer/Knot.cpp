/*
 * Builds a tree of script passages in which each knot adds itself to its parent's children when
 * constructed, and which can be searched upwards or printed downwards.
 */
#include "shell/developer/Knot.h"

namespace mt {

Knot::Knot(std::string _baseName, int _lineNumber, Knot* _parent)
    : lineNumber(_lineNumber),
      baseName(std::move(_baseName)),
      key(lineNumber == 0 ? baseName : baseName + std::to_string(lineNumber)),
      parent(_parent),
      depth(parent ? parent->depth + 1 : 1) {
  if (parent) parent->childKnots.push_back(this);
}

void Knot::addChoice(std::string _text, std::string _goTo, bool _hide) {
  options.push_back({std::move(_text), std::move(_goTo), _hide});
}

// Asking for the knot's own depth or a greater one climbs past the top and gives null.
Knot* Knot::findParentAtDepth(int _depth) const {
  return !parent || parent->depth == _depth ? parent : parent->findParentAtDepth(_depth);
}

std::string Knot::outline() const {
  std::string text = std::string(depth, '_') + key + "||";
  for (const Knot* child : childKnots) text += child->outline();
  return text;
}

}  // namespace mt
