// Reading a fuzzer's input as the arguments of library calls: integers and
// doubles favour the values where code tends to break (zero, signs, the
// ends of the ranges, NaN, infinities), texts take any bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

// The values an integer, a double or a text byte below 200 (128 for texts)
// stands for; a seed writer encodes a value as its index here.
inline constexpr int kFuzzIntegers[] = {
    0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 20, 24, 30, 31, 32, 36, 50, 80, 81, 99, 100,
    101, 127, 128, 132, 133, 200, 255, 256, 257, 300, 999, 1000, 2099, 2969, 3000, 8192,
    65535, 65536, -2, -100, -999, 1 << 24, std::numeric_limits<int>::max(),
    std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - 1,
    std::numeric_limits<int>::min() + 1};

inline constexpr double kFuzzReals[] = {
    0.0, 1.0, -1.0, 0.5, -0.5, 0.1, 2.0, 10.0, -10.0, 1.1, -1.1, 0.3, 0.7, 1e-35, -1e-35,
    1e-300, 1e300, -1e300, 1e308, -1e308, 1e6, -1e6, 1e9, 999.0, 1000.0, 2969.0,
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(),
    std::numeric_limits<double>::lowest(), std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::epsilon(), 2147483647.0, 2147483648.0, -2147483649.0};

inline constexpr const char* kFuzzWords[] = {
    "xwin", "cons", "png", "pdf", "ppm", "bmp", "tiff", "gif", "svg", "eps", "ps", "reverse", "nostore", "store", "auto", "red", "blue",
    "orange", "magenta", "fore", "back", "rainbo", "grey", "vga", "small", "temp", "spec",
    "stan", "iso2", "utf8", "iso7", "koi8", "iso5", "Tahoma", "Cambria", "Arial Narrow",
    "Courier New Bold Italic", "X", "Y", "XY", "ALL", "0.3*sin(x)+0.7*cos(x)",
    "Test z\xe1" "kladn\xed" "ch procedur", "\xc3\xa1", "\xa1",
    "log", "lin", "power", "exp", "fixed", "none", "text", "1|10|100", "major", "minor"};

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }
  // Whether a value was read past the end (and taken as zero bytes).
  bool read_past_end() const { return read_past_end_; }

  std::uint8_t byte() {
    if (pos_ < size_) return data_[pos_++];
    read_past_end_ = true;
    return 0;
  }

  // A small index, for choosing among n things.
  std::size_t choice(std::size_t n) { return n == 0 ? 0 : byte() % n; }

  int integer() {
    const std::uint8_t b = byte();
    if (b < 200) return kFuzzIntegers[b % std::size(kFuzzIntegers)];
    int v = 0;
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw = raw << 8 | byte();
    std::memcpy(&v, &raw, sizeof v);
    return v;
  }

  double real() {
    const std::uint8_t b = byte();
    if (b < 200) return kFuzzReals[b % std::size(kFuzzReals)];
    std::uint64_t raw = 0;
    for (int i = 0; i < 8; ++i) raw = raw << 8 | byte();
    double v = 0.0;
    std::memcpy(&v, &raw, sizeof v);
    return v;
  }

  // Up to 300 bytes of any value; the string ends at its first zero byte
  // when handed to a routine that takes a terminated text.
  std::string text() {
    const std::uint8_t b = byte();
    if (b < 128) return kFuzzWords[b % std::size(kFuzzWords)];
    std::size_t n = byte();
    if (b >= 192) n += byte();  // up to 510, cut to 300 below
    if (n > 300) n = 300;
    std::string out;
    for (std::size_t i = 0; i < n && !empty(); ++i) out.push_back(static_cast<char>(byte()));
    return out;
  }

  std::vector<double> reals(std::size_t n) {
    std::vector<double> v(n);
    for (double& x : v) x = real();
    return v;
  }

  std::vector<int> integers(std::size_t n) {
    std::vector<int> v(n);
    for (int& x : v) x = integer();
    return v;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool read_past_end_ = false;
};
