/*
 * Checks that a small picture survives encoding and decoding, and that cut, altered or too large
 * ones are handled.
 */
#include <gtest/gtest.h>

#include "engine/render/Png.h"

namespace mt {
namespace {

Bitmap sample() {
  Bitmap bitmap(5, 3, {10, 20, 30, 255});
  bitmap.at(4, 0) = {200, 100, 50, 7};
  return bitmap;
}

TEST(Png, KeepsEveryPixel) { EXPECT_EQ(decodePng(encodePng(sample())), sample()); }

TEST(Png, RefusesDamagedAndOversizedPictures) {
  const std::string bytes = encodePng(sample());
  constexpr std::size_t closingChunks = 16;
  for (std::size_t i = 0; i + closingChunks < bytes.size(); ++i) {
    EXPECT_FALSE(decodePng(bytes.substr(0, i))) << "cut at " << i;
    std::string changed = bytes;
    changed[i] ^= 0x40;
    // A changed byte may be refused or make no difference, but must not yield another picture;
    // value_or counts a refusal as a pass.
    EXPECT_EQ(decodePng(changed).value_or(sample()), sample()) << "changed at " << i;
  }
  EXPECT_FALSE(decodePng(bytes, 4));
}

}  // namespace
}  // namespace mt
