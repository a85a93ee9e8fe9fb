// The PNG encoder's rows: each file must decode to exactly the picture,
// whatever runs of equal rows it holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lib/file/raster_writers.h"
#include "tests/file/file_fixture.h"

namespace {

// A picture of 4-pixel rows, one letter a row: rows of the same letter are
// equal; 'k' is black, the colour the difference to an equal row is made of.
RasterImage picture_of(const std::string& rows) {
  RasterImage image;
  image.width = 4;
  image.height = static_cast<int>(rows.size());
  for (char r : rows) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t v = r == 'k' ? 0 : static_cast<std::uint8_t>(r * 3 + x);
      const std::uint8_t blue = r == 'k' ? 0 : 200;
      image.rgb.insert(image.rgb.end(), {v, static_cast<std::uint8_t>(v / 2), blue});
    }
  }
  return image;
}

TEST(PngWriter, FilesDecodeToThePictureWhateverItsRunsOfEqualRows) {
  char name[] = "/tmp/velmor-png-writer-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  for (const char* rows : {"a", "ab", "aaaa", "aakk", "aakka", "kkkk", "abkkba", "aabbbkkaak"}) {
    SCOPED_TRACE(rows);
    const RasterImage image = picture_of(rows);
    std::FILE* file = std::fopen(name, "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(write_png_file(file, image));
    ASSERT_EQ(std::fclose(file), 0);
    const Picture decoded = read_png(name);
    EXPECT_EQ(decoded.width, image.width);
    EXPECT_EQ(decoded.height, image.height);
    EXPECT_TRUE(decoded.rgb == image.rgb);
  }
  std::remove(name);
}

TEST(PngWriter, RowsThatCannotBeReadWriteNoFile) {
  std::FILE* sink = std::fopen("/dev/null", "wb");
  ASSERT_NE(sink, nullptr);
  const RasterRows failing{4, 3, [](int top, int, std::uint8_t*) { return top < 2; }};
  EXPECT_FALSE(write_png_rows(sink, failing));
  const RasterRows empty{0, 3, [](int, int, std::uint8_t*) { return true; }};
  EXPECT_FALSE(write_png_rows(sink, empty));
  std::fclose(sink);
}

}  // namespace
