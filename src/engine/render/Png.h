#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace mt {

inline constexpr int maxPictureSide = 8192;  // pixels

// Gives nothing for damaged bytes or a picture with a side over `maxSide`.
std::optional<Bitmap> decodePng(std::string_view bytes, int maxSide = maxPictureSide);
std::string encodePng(const Bitmap& bitmap);

// These throw an Error that names the file.
Bitmap readPng(const std::string& file);
void writePng(const std::string& file, const Bitmap& bitmap);

// What a PNG file says ahead of its pixels.
struct PngHeader {
  int width = 0;
  int height = 0;
  std::string sprite;  // the text chunk of that name
};
PngHeader readPngHeader(const std::string& file);

}  // namespace mt
