/*
 * Checks the face pictures on disk, without starting the engine. Each picture is placed on its
 * portrait by the offsets in its PNG header, and the blinks and mouths are laid over each
 * expression to count the eye and mouth pixels that still show. A second test limits the size of
 * the overlays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/render/Png.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

const fs::path images = "data/Image";  // tests run in the build folder
constexpr Pixel eyeWhite{0xff, 0xfa, 0xf0, 0xff}, insideMouth{0x7a, 0x2f, 0x3a, 0xff};

// A trimmed picture, and where it lies on the portrait.
struct Layer {
  explicit Layer(const fs::path& file) : bitmap(readPng(file)) {
    float width, height, scale;
    // Width, height and scale are read only to get past them to the offsets.
    std::istringstream(readPngHeader(file).sprite) >> width >> height >> scale >> left >> bottom;
  }

  // Takes a point on the portrait: with left at 100, x 130 is column 30 of the patch. The bounds
  // come first because at() needs a point inside. Nearly opaque is enough to hide.
  bool hides(int x, int y) const {
    x -= left;
    y -= bottom;
    return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height && bitmap.at(x, y).a > 240;
  }

  Bitmap bitmap;
  int left = 0, bottom = 0;
};

struct Coverage {
  int hidden = 0, showing = 0;  // pixels
};

Coverage coverage(const Layer& face, Pixel colour, const Layer& patch) {
  Coverage result;
  for (int y = 0; y < face.bitmap.height; ++y) {
    for (int x = 0; x < face.bitmap.width; ++x) {
      // The match is exact, so blended pixels at the edges are not counted.
      if (face.bitmap.at(x, y) != colour) continue;
      ++(patch.hides(face.left + x, face.bottom + y) ? result.hidden : result.showing);
    }
  }
  return result;
}

TEST(Faces, BlinksAndMouthsHideWhatEveryExpressionHasBeneath) {
  const std::pair<const char*, Pixel> patches[] = {{"blink_full.png", eyeWhite},
                                                   {"blink_half.png", eyeWhite},
                                                   {"mouth1.png", insideMouth},
                                                   {"mouth2.png", insideMouth}};
  for (const fs::path& portrait : fs::directory_iterator(images / "Portraits")) {
    for (const auto& [name, colour] : patches) {
      // The portrait's file name without its extension is also the name of its folders.
      const Layer patch(images / "Faces" / portrait.stem() / name);
      int hidden = 0;
      for (const fs::path& face : fs::directory_iterator(images / "FacialExpressions" / portrait.stem())) {
        const Coverage covered = coverage(Layer(face), colour, patch);
        EXPECT_EQ(covered.showing, 0) << face << " under " << name;
        hidden += covered.hidden;
      }
      // Without this, a colour that occurs nowhere would let the check above pass with nothing
      // tested.
      EXPECT_GT(hidden, 0) << "has the kit changed its colours? " << portrait << " under " << name;
    }
  }
}

TEST(Faces, AnOverlayCostsAFractionOfAPortrait) {
  // 112500 pixels; 300 by 375 would just fit.
  constexpr int mostPixels = 900 * 1000 / 8;
  for (const char* folder : {"FacialExpressions", "Faces"}) {
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(images / folder)) {
      if (file.is_directory()) continue;
      const PngHeader header = readPngHeader(file.path());
      EXPECT_LE(header.width * header.height, mostPixels) << file;
    }
  }
}

}  // namespace
}  // namespace mt
