#pragma once

#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/input/Controls.h"

namespace mt {

class Value;

// Named actions and the controls that drive them.
class ActionMap {
 public:
  // Reads content/text/actions.yaml. Content without that file has every action at rest.
  ActionMap();
  explicit ActionMap(const Value& source);

  float value(std::string_view action, const Controls& controls) const;
  // The keys and buttons bound to the action, either way; not its axes.
  Controls buttonsOf(std::string_view action) const;

 private:
  struct Binding {
    enum class Kind { Key, MouseButton, MouseAxis, PadButton, PadAxis };

    static Binding parse(std::string_view device, const Value& source);
    float read(const Controls& controls) const;
    void markIn(Controls& controls) const;

    Kind kind;
    int index;
    float sign;
  };

  OrderedMap<std::vector<Binding>> actions_;
};

}  // namespace mt
