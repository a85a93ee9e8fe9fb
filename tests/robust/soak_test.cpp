// A long run: one process draws a thousand plots, velini to velfin, in
// store and no-store windows by turns. Nothing may pile up: resident memory
// after the last plot stays within 1 MiB of that after the tenth (the
// sanitizer build checks for leaks instead: its allocator keeps freed
// memory aside), every plot ends cleanly, and the last pictures equal the
// first ones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/small_plot.h"
#include "velmor.h"

namespace {

constexpr int kPlots = 1000;

long resident_bytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// Standard output goes to a file while the plots print their protocols.
class StdoutToFile {
 public:
  StdoutToFile() : file_(std::tmpfile()), saved_(dup(1)) {
    std::fflush(stdout);
    dup2(fileno(file_), 1);
  }
  ~StdoutToFile() {
    restore();
    std::fclose(file_);
  }
  StdoutToFile(const StdoutToFile&) = delete;
  StdoutToFile& operator=(const StdoutToFile&) = delete;

  std::string text() {
    restore();
    std::string out;
    std::rewind(file_);
    char buf[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) out.append(buf, n);
    return out;
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
    saved_ = -1;
  }
  std::FILE* file_;
  int saved_;
};

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SoakTest, AThousandPlotsKeepMemoryAndPictures) {
  std::uint64_t first[2] = {0, 0};
  std::uint64_t last[2] = {0, 0};
  long after_tenth = 0;
  StdoutToFile capture;
  for (int i = 1; i <= kPlots; ++i) {
    const int variant = i % 2;
    small_plot::draw(variant == 1, variant == 0);
    const std::uint64_t picture = small_plot::picture_hash();
    velfin();
    if (i <= 2) first[variant] = picture;
    last[variant] = picture;
    if (i == 10) after_tenth = resident_bytes();
  }
  const long after_last = resident_bytes();
  const std::string out = capture.text();

  EXPECT_NE(first[0], 0u);
  EXPECT_NE(first[1], 0u);
  EXPECT_EQ(last[0], first[0]);
  EXPECT_EQ(last[1], first[1]);
  EXPECT_EQ(count(out, "END OF VELMOR"), static_cast<std::size_t>(kPlots));
  EXPECT_EQ(count(out, "Warnings: 0 "), static_cast<std::size_t>(kPlots));
  EXPECT_EQ(count(out, " <<<< Warning"), 0u);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LE(after_last - after_tenth, 1L << 20)
      << "resident after plot 10: " << after_tenth << ", after plot " << kPlots << ": "
      << after_last;
#endif
  std::printf("resident memory after plot 10: %ld bytes, after plot %d: %ld bytes\n",
              after_tenth, kPlots, after_last);
}

}  // namespace
