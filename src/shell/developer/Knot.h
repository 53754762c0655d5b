#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace mt {

struct KnotAction {
  std::string actionName;
  OrderedMap<std::string> actionVars;
  std::string debugInfo;
};

struct Choice {
  std::string displayText;
  std::string goToKey;
  bool hideIfVisited = false;
};

// A passage of a branching script, for importing one. Whoever makes knots keeps them, and keeps them in
// place.
class Knot {
 public:
  Knot(std::string _baseName, int _lineNumber, Knot* _parent = nullptr);
  Knot(const Knot&) = delete;

  void AddAction(KnotAction line) { actionLines.push_back(std::move(line)); }
  void addChoice(std::string _text, std::string _goTo, bool _hide);
  Knot* findParentAtDepth(int _depth) const;  // null when there is none
  std::string outline() const;                // of it and all below it

  std::vector<KnotAction> actionLines;
  std::vector<Choice> options;
  int lineNumber;
  std::string baseName;
  std::string key;
  Knot* parent;
  int depth;  // 1 at the top
  std::vector<Knot*> childKnots;
};

}  // namespace mt
