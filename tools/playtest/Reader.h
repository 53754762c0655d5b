#pragma once

#include <functional>
#include <string>

namespace mt {

class Driver;

// Presses on through a story as a player would, with one device.
struct Reader {
  // For `choose`: the answer that scores most, or least; of equals, the first.
  static int best(int count);
  static int worst(int count);

  // Throws Error when the condition does not come true within `limit` seconds.
  void readUntil(Driver& driver, const std::function<bool()>& done, float limit = 3600) const;

  std::string device = "mouse";                                  // or "finger", "key", "pad"
  std::function<int(int count)> choose = [](int) { return 0; };  // which of the options on offer to take
};

}  // namespace mt
