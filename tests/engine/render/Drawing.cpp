/*
 * Runs drawing tests on a small application fed from a temporary folder. The constructor and
 * write() put content there, the first load() starts the application, and later loads reuse it.
 * run() needs a load before it, and shows() compares one pixel of a fresh capture.
 */
#include "Drawing.h"

#include <fstream>

#include "engine/scene/Scenes.h"

namespace mt {

Drawing::Drawing() {
  write("cooked/manifest", "");
  write("text/actions.yaml", "{Horizontal: {}, Vertical: {}, UISubmit: {}, Cancel: {}}");
}

void Drawing::write(const std::string& path, const std::string& bytes) {
  folder_.write(path, bytes);
  if (path.ends_with(".png")) {
    // The manifest lists pictures without their first folder: "cooked/Image/dot.png" is added as
    // "Image/dot.png".
    std::ofstream(folder_ / "cooked/manifest", std::ios::app) << path.substr(path.find('/') + 1) << '\n';
  }
}

void Drawing::load(const std::string& yaml) {
  if (!app_) {
    app_.emplace(AppOptions{.dataDir = folder_ / "data",
                            .contentDir = folder_.path(),
                            .cookedDir = folder_ / "cooked",
                            .width = 200,
                            .height = 100,
                            .quiet = true});
  }
  scenes::loadText(yaml);
}

void Drawing::loadFlat(const std::string& yaml) {
  load(
      "- {name: Eye, position: [10, 5, -10], Camera: {orthographic: true, orthographicSize: 5, background: "
      "black}}\n" +
      yaml);
}

void Drawing::run(int frames) {
  for (int i = 0; i < frames; ++i) app_->frame(1 / 60.f);
}

testing::AssertionResult shows(int x, int y, Color color) {
  const Pixel seen = screen::capture().at(x, y);
  const Pixel wanted = Pixel::from(color);
  // The channel that is furthest off decides; alpha is left out.
  const int gap = std::max({abs(seen.r - wanted.r), abs(seen.g - wanted.g), abs(seen.b - wanted.b)});
  return testing::AssertionResult(gap <= 3) << fmt::format("it is {}, {}, {}", seen.r, seen.g, seen.b);
}

}  // namespace mt
