#pragma once

#include <string>

#include "engine/core/Codec.h"

namespace mt {

// One thing, worded for each device. In content it is a map; `any` serves the devices that are left out.
struct DeviceTexts {
  static void describe(Type<DeviceTexts>& type);

  const std::string& forDeviceInHand() const;

  std::string touch, mouse, keys, pad, any = {};
};

}  // namespace mt
