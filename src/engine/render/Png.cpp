#include "engine/render/Png.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <span>

#include "engine/core/Error.h"

namespace mt {
namespace {

// A negative stride tells libpng that the bottom row comes first.
png_int_32 bottomUpStride(const Bitmap& bitmap) { return -bitmap.width * static_cast<int>(sizeof(Pixel)); }

std::optional<Bitmap> finishReading(png_image& image, int maxSide) {
  if (std::max(image.width, image.height) > static_cast<png_uint_32>(maxSide)) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), bottomUpStride(bitmap), nullptr)) {
    return std::nullopt;
  }
  return bitmap;
}

// libpng reports errors by a long jump, so nothing with a destructor may be made in here.
bool readInfo(png_structp png, png_infop info, std::FILE* file) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_read_info(png, info);
  return true;
}

Error damaged(const std::string& file) { return Error("{}: not a readable PNG picture", file); }

}  // namespace

std::optional<Bitmap> decodePng(std::string_view bytes, int maxSide) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  return finishReading(image, maxSide);
}

std::string encodePng(const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (bitmap.pixels.empty()) throw Error("An empty picture cannot be encoded");
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), bottomUpStride(bitmap),
                                 nullptr)) {
    throw Error("The picture cannot be encoded: {}", image.message);
  }
  bytes.resize(size);
  bytes.shrink_to_fit();
  return bytes;
}

Bitmap readPng(const std::string& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw damaged(file);
  std::optional<Bitmap> bitmap = finishReading(image, maxPictureSide);
  if (!bitmap) throw damaged(file);
  return std::move(*bitmap);
}

void writePng(const std::string& file, const Bitmap& bitmap) {
  const std::string bytes = encodePng(bitmap);
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream.flush()) throw Error("{}: cannot be written", file);
}

PngHeader readPngHeader(const std::string& file) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!stream) throw damaged(file);
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
      [](png_structp, png_const_charp) {});
  png_infop info = png_create_info_struct(png);
  PngHeader header;
  if (info && readInfo(png, info, stream.get())) {
    header.width = static_cast<int>(png_get_image_width(png, info));
    header.height = static_cast<int>(png_get_image_height(png, info));
    png_textp texts = nullptr;
    const int count = png_get_text(png, info, &texts, nullptr);
    for (const png_text& text : std::span(texts, count)) {
      if (std::string_view(text.key) == "sprite") header.sprite = text.text;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  if (header.width == 0) throw damaged(file);
  return header;
}

}  // namespace mt
