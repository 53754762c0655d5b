#pragma once

#include "engine/core/Component.h"

namespace mt {

// Writes the preferences to disk when a settings screen appears and when it goes.
class PlayerPrefSaver : public Component {
  void onStart() override;
  void onDisable() override;
};

}  // namespace mt
