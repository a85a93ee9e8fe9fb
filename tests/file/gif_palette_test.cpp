// The palette of a GIF file with more colours than it can hold.
#include <gtest/gtest.h>

#include "lib/file/gif_palette.h"

TEST(GifPalette, MoreThan256ColoursKeepTheFrequentOnesAndMapTheRestToTheNearest) {
  // 256 colours of two pixels each, then 44 single pixels of near shades.
  RasterImage image;
  image.width = 2 * 256 + 44;
  image.height = 1;
  for (int i = 0; i < 256; ++i)
    for (int k = 0; k < 2; ++k) image.rgb.insert(image.rgb.end(), {std::uint8_t(i), 0, 0});
  for (int i = 0; i < 44; ++i) image.rgb.insert(image.rgb.end(), {std::uint8_t(i * 5), 9, 0});
  const GifPalette p = gif_palette(image);
  ASSERT_EQ(p.colours.size(), 256u);
  ASSERT_EQ(p.indices.size(), static_cast<std::size_t>(image.width));
  for (int i = 0; i < 2 * 256; ++i)
    EXPECT_EQ(p.colours[p.indices[i]], static_cast<std::uint32_t>(i / 2) << 16) << i;
  for (int i = 0; i < 44; ++i)
    EXPECT_EQ(p.colours[p.indices[2 * 256 + i]], static_cast<std::uint32_t>(i * 5) << 16) << i;
}

TEST(GifPalette, FewColoursAreKeptExactly) {
  RasterImage image;
  image.width = 3;
  image.height = 1;
  image.rgb = {1, 2, 3, 4, 5, 6, 1, 2, 3};
  const GifPalette p = gif_palette(image);
  EXPECT_EQ(p.colours, (std::vector<std::uint32_t>{0x010203, 0x040506}));
  EXPECT_EQ(p.indices, (std::vector<std::uint8_t>{0, 1, 0}));
}
