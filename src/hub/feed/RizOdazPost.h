#pragma once

#include <string>

#include "engine/core/Component.h"

namespace mt {

// One post of the feed.
class RizOdazPost : public Component {
 public:
  // `picture` is a sprite in Image/RizOdaz/Memes, or empty for none.
  void SetUpPost(const std::string& author, const std::string& location, const std::string& body,
                 const std::string& picture);
};

}  // namespace mt
