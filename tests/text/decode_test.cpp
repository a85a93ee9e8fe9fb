// Texts to character codes and back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/text/text.h"
#include "support/msg_capture.h"

namespace {

// Checks the decoder jqqutf and the encoder jqqutf2 against tables of byte strings and character
// codes. SetUp takes the shared state from jqqlev, sends its messages to the capture and zeroes
// the warning count, so each test starts from a known count. Decoding tests go through decode(),
// which folds a negative result into a one-element vector, so codes and rejections compare in the
// same way.
class DecodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = jqqlev(0, 3, "messag");
    ASSERT_NE(s, nullptr);
    s->core.msg_stream = msgs.stream();
    s->core.warning_count = 0;
  }

  // The state outlives the fixture while the capture is a member of it, so the stream must be
  // given back here.
  void TearDown() override { s->core.msg_stream = stdout; }

  // The codes of text, or {result} when it is rejected.
  std::vector<int> decode(const std::string& text, int coding, int capacity = 256) {
    // Eight guard cells of -7 follow the capacity; they also keep the buffer non-empty when the
    // capacity is 0.
    std::vector<std::int32_t> codes(capacity + 8, -7);
    const int n = jqqutf(s, text.c_str(), codes.data(), capacity, coding);
    for (int i = capacity; i < capacity + 8; ++i) EXPECT_EQ(codes[i], -7) << "written past the end";
    // Must come before the range below, which a negative count would make invalid: -1 is a syntax
    // error, -2 a lack of space.
    if (n < 0) return {n};
    return std::vector<int>(codes.begin(), codes.begin() + n);
  }

  VelState* s = nullptr;
  MsgCapture msgs;
};

}  // namespace

TEST_F(DecodeTest, CodesUnderEachCoding) {
  // Leading blanks stay and trailing ones go. C3 A1 gives 3 * 64 + 33 = 225 under UTF-8 but two
  // codes under an 8-bit coding; F7 BF BF BF fills all 21 bits, 2097151.
  const struct {
    std::string text;
    int coding;
    std::vector<int> codes;
  } cases[] = {
      {"", kCodingStan, {}},
      {"   ", kCodingUtf8, {}},
      {" a b  ", kCodingStan, {32, 97, 32, 98}},
      {"\xC3\xA1", kCodingUtf8, {225}},
      {"\xC3\xA1", kCodingIso2, {195, 161}},
      {"\xE1", kCodingStan, {225}},
      {"x\xC4\x8D", kCodingUtf8, {120, 269}},
      {"\xE2\x82\xAC", kCodingUtf8, {0x20AC}},
      {"\xF0\x9F\x98\x80", kCodingUtf8, {0x1F600}},
      {"\xF7\xBF\xBF\xBF", kCodingUtf8, {2097151}},
      {"\xC0\x80", kCodingUtf8, {0}},  // overlong forms decode as they stand
      {"\xA1", kCodingUtf8, {-1}},
      {"a\xC3", kCodingUtf8, {-1}},    // the sequence is cut by the terminator
      {"\xE2\x82", kCodingUtf8, {-1}},
      {"\xC3\x41", kCodingUtf8, {-1}},
      {"\xF8\x80\x80\x80\x80", kCodingUtf8, {-1}},
      {"\xFF", kCodingUtf8, {-1}},
      {"\xFF", kCodingKoi8, {255}},
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.text, c.coding), c.codes) << c.text;
}

TEST_F(DecodeTest, RejectionsAreReportedOnce) {
  EXPECT_EQ(decode("\xA1", kCodingUtf8), std::vector<int>{-1});
  // Comparing the whole text makes a second message fail the test.
  EXPECT_EQ(msgs.text(), " <<<< Warning 174: Syntax error in UTF string in messag!   (\xA1)\n");
  EXPECT_EQ(s->core.warning_count, 1);
}

TEST_F(DecodeTest, AtMostTheCapacityOfCodes) {
  // An exact fit passes: the code array needs no cell for a terminator.
  EXPECT_EQ(decode(std::string(256, 'x'), kCodingStan).size(), 256u);
  // Trailing blanks count against the capacity before they are dropped.
  EXPECT_EQ(decode(std::string(256, 'x') + " ", kCodingStan), std::vector<int>{-2});
  EXPECT_EQ(decode(std::string(257, 'x'), kCodingStan), std::vector<int>{-2});
  EXPECT_EQ(decode(std::string(100, 'x'), kCodingUtf8, 4), std::vector<int>{-2});
  EXPECT_EQ(decode(std::string(5, 'x'), kCodingUtf8, 0), std::vector<int>{-2});
  // Searched for, not compared whole, because the capture holds the output of several rejected
  // calls.
  EXPECT_NE(msgs.text().find("Warning 174: Not enough space in array in messag!"),
            std::string::npos);
}

TEST_F(DecodeTest, EncodingIsTheInverseWithinItsLimits) {
  // The result counts bytes without the terminator, but the capacity includes it: 65, 225 needs 1
  // + 2 + 1 = 4 bytes, so 3 is too few. 2097152 needs 22 bits, one more than four bytes carry.
  // Under ISO 2, 0x1E1 keeps its low byte, E1.
  const struct {
    std::vector<std::int32_t> codes;
    int coding;
    int capacity;
    std::string bytes;  // empty with result -1
    int result;
  } cases[] = {
      {{65, 225, 269, 0x20AC, 0x1F600}, kCodingUtf8, 32,
       "A\xC3\xA1\xC4\x8D\xE2\x82\xAC\xF0\x9F\x98\x80", 12},
      {{2097151}, kCodingUtf8, 8, "\xF7\xBF\xBF\xBF", 4},
      {{2097152}, kCodingUtf8, 8, "", -1},
      {{65, 0x1E1}, kCodingIso2, 8, "A\xE1", 2},
      {{65, 66}, kCodingStan, 3, "AB", 2},
      {{65, 66}, kCodingStan, 2, "A", -1},      // no room for the terminator
      {{65, 225}, kCodingUtf8, 3, "A", -1},     // a sequence is never cut
      {{}, kCodingUtf8, 1, "", 0},
  };
  for (const auto& c : cases) {
    char out[40];
    std::fill(std::begin(out), std::end(out), 'Z');
    const int n = jqqutf2(s, c.codes.data(), static_cast<int>(c.codes.size()), out, c.capacity,
                          c.coding);
    EXPECT_EQ(n, c.result) << c.bytes;
    // Reads up to the terminator, so a failed call too must end its partial text.
    EXPECT_EQ(std::string(out), c.bytes);
    EXPECT_EQ(out[c.capacity], 'Z') << "written past the capacity";
  }
  const std::string text = msgs.text();
  EXPECT_NE(text.find("Warning 174: Number too big for UTF8 conversion"), std::string::npos);
  EXPECT_NE(text.find("Warning 174: Not enough space in string"), std::string::npos);
  // Decoding what was encoded gives the codes back.
  EXPECT_EQ(decode("A\xC3\xA1\xC4\x8D", kCodingUtf8), (std::vector<int>{65, 225, 269}));
}
