/*
 * Renders SVG text to a PNG, crops it to what is painted, and stores the layout in the PNG as a
 * text entry. `spriteJob` only describes the work, and its closure holds copies of the drawing and
 * layout because `render` runs later. The crop is known only after rendering, so its offset
 * appears in the file but not in the job's inputs.
 */
#include "Sprite.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "System.h"

namespace mt::cook {
namespace {

constexpr int version = 1;
constexpr int channels = 4;
constexpr int clearMargin = 1;  // pixels left around a trimmed picture, so that its edge filters smoothly

struct Picture {
  int width = 0, height = 0;
  std::vector<png_byte> pixels;  // RGBA, top row first

  // The coordinates are not checked; both must lie inside the picture.
  const png_byte* at(int x, int y) const { return &pixels[(size_t(y) * width + x) * channels]; }
};

// Pixels from the top left; right and bottom are exclusive.
struct Box {
  int left, top, right, bottom;
};

Picture readPng(const fs::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error(image.message);
  // This belongs between the two read calls: it has libpng convert whatever the file holds to
  // 8-bit RGBA, and PNG_IMAGE_SIZE below depends on it.
  image.format = PNG_FORMAT_RGBA;
  Picture picture{int(image.width), int(image.height), std::vector<png_byte>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  return picture;
}

Box paintedBox(const Picture& picture) {
  // The box starts inside out, so the first painted pixel sets every side. A single one at (3, 4)
  // in a 10 by 10 picture gives {3, 4, 4, 5}, and {2, 3, 5, 6} with the margin.
  Box box{picture.width, picture.height, 0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y)[3] == 0) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    }
  }
  // A wholly transparent picture keeps one pixel, since a PNG cannot have zero width or height.
  if (box.right == 0) return {0, 0, 1, 1};
  return {std::max(box.left - clearMargin, 0), std::max(box.top - clearMargin, 0),
          std::min(box.right + clearMargin, picture.width),
          std::min(box.bottom + clearMargin, picture.height)};
}

// libpng leaves by longjmp, so nothing in here may have a destructor.
bool encodePng(FILE* file, const Picture& picture, const Box& box, const char* facts) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error in any libpng call below jumps back to here, with a result other than zero.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, box.right - box.left, box.bottom - box.top, 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, 0, PNG_FILTER_NONE);  // flat colours pack well unfiltered, and decode fastest
  png_set_compression_level(png, 4);
  png_text text{.compression = PNG_TEXT_COMPRESSION_NONE,
                .key = const_cast<char*>("sprite"),
                .text = const_cast<char*>(facts)};
  png_set_text(png, info, &text, 1);
  png_write_info(png, info);
  // Each row pointer starts at the left of the box, and libpng takes only the width given in the
  // header, so cropping needs no copy.
  for (int y = box.top; y < box.bottom; ++y) png_write_row(png, picture.at(box.left, y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may fail to reach the disk only now, and the result of the later fclose is not
  // looked at.
  return std::fflush(file) == 0;
}

std::string describe(const SpriteLayout& layout, int x, int y) {
  return fmt::format("{} {} {} {} {} {} {}", layout.width, layout.height, layout.scale, x, y,
                     fmt::join(layout.border, " "), fmt::join(layout.pivot, " "));
}

void render(const std::string& svg, const SpriteLayout& layout, const fs::path& result) {
  // These names are fixed, so two jobs in one folder would overwrite each other's files.
  const fs::path drawing = result.parent_path() / "drawing.svg", whole = result.parent_path() / "whole.png";
  const auto pixels = [&](float units) {
    // Even a very thin drawing gets one pixel, as a size of zero cannot be rendered.
    return std::to_string(std::max(1L, std::lround(units * layout.scale)));
  };
  writeFile(drawing, svg);
  runProgram({"rsvg-convert", "-w", pixels(layout.width), "-h", pixels(layout.height), "-o", whole, drawing});

  const Picture picture = readPng(whole);
  const Box box = layout.trimmed ? paintedBox(picture) : Box{0, 0, picture.width, picture.height};
  // The offset counts from the bottom left: in a picture 100 high, a box whose bottom is 90 gives
  // y = 10.
  const std::string facts = describe(layout, box.left, picture.height - box.bottom);
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(result.c_str(), "wb"), std::fclose);
  if (!file || !encodePng(file.get(), picture, box, facts.c_str())) {
    throw std::runtime_error("cannot write " + result.string());
  }
}

}  // namespace

Job spriteJob(const std::string& name, const std::string& svg, const SpriteLayout& layout,
              const Where& source) {
  // `describe` leaves out `trimmed`, so it is listed separately; otherwise trimmed and untrimmed
  // versions of a drawing would have equal inputs.
  return {name + ".png", source,
          fmt::format("sprite {} {} {}\n{}", version, describe(layout, 0, 0), layout.trimmed, svg),
          [svg, layout](const fs::path& result) { render(svg, layout, result); }};
}

}  // namespace mt::cook
