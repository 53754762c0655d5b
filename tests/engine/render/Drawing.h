#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "playtest/TemporaryFolder.h"
#include "support/LoggedErrors.h"

namespace mt {

// A 200x100 screen with content of the test's own. Any logged error that the test does not take fails it.
class Drawing : public testing::Test {
 protected:
  Drawing();

  // Before the first scene: "materials/Red.yaml", "cooked/Image/dot.png".
  void write(const std::string& path, const std::string& bytes);
  void load(const std::string& yaml);
  // Adds an orthographic camera on black, which has the origin at the bottom left and ten pixels to a unit.
  void loadFlat(const std::string& yaml);
  void run(int frames);

  LoggedErrors errors;

 private:
  TemporaryFolder folder_;
  std::optional<Application> app_;
};

// Whether the screen has that colour there, give or take rounding.
testing::AssertionResult shows(int x, int y, Color color);

}  // namespace mt
