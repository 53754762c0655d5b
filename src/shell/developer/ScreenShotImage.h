#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace mt {

// At the press of a key, saves a picture of the scene at each text size, in ScreenshotFolder beside the
// saves.
class ScreenShotImage : public Component {
 public:
  struct Device {
    static void describe(Type<Device>& type);
    std::string name;  // for the file names
  };

  static void describe(Type<ScreenShotImage>& type);

  int superSize = 1;
  std::string key = "s";
  std::vector<Device> devices{{"Default Resolution"}};

 private:
  void onUpdate() override;
  Sequence Sweep();
  void TakeScreenshot(const std::string& deviceName, const std::string& sizeName) const;

  Task sweep_;
};

}  // namespace mt
