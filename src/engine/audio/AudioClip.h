#pragma once

#include "engine/scene/Resources.h"

namespace mt {

// A cooked sound. It holds no samples: they are decoded from the file while it is heard.
struct AudioClip : Resource {
  static constexpr std::string_view folder = resources::cooked;
  static std::shared_ptr<AudioClip> load(const ResourceFile& file);

  std::string path;
  float length = 0;  // seconds
};

}  // namespace mt
