// Warning lines, their texts and counting, and the argument checks.
#include <gtest/gtest.h>

#include <string>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "support/msg_capture.h"

namespace {

// Gives each test a record whose routine name is "graf", the name that ends the expected messages,
// and sends the message stream to a capture. The counts expected below are totals, so the record
// must start with no warnings counted.
class WarningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = jqqlev(0, 3, "graf");
    ASSERT_NE(s, nullptr);
    s->core.msg_stream = out.stream();
  }
  MsgCapture out;
  VelState* s = nullptr;
};

// The number is padded to three columns and an integer value to at least four, so -12345 is
// printed whole. qqerror takes its text from the caller instead of the numbered texts.
TEST_F(WarningTest, LinesOfEachRoutine) {
  warnin(s, 4);
  warni1(s, 2, -12345);
  warnc1(s, 2, "abc");
  qqerror(s, 7, "Own text");
  EXPECT_EQ(out.text(),
            " <<<< Warning   4: X coordinate out of page in graf!\n"
            " <<<< Warning   2: Incorrect parameter in graf!   (-12345)\n"
            " <<<< Warning   2: Incorrect parameter in graf!   (abc)\n"
            " <<<< Warning   7: Own text in graf!\n");
  EXPECT_EQ(s->core.warning_count, 4);
}

// Numbers without a text, such as 0, 59, 100 and -1, give a single blank, not null, so the result
// can be printed directly. 101 and 149 both give the text stored by qqserr.
TEST_F(WarningTest, TextOfEveryKindOfNumber) {
  qqserr(s, "Undefined legend line");
  const struct {
    int number;
    const char* text;
  } cases[] = {
      {1, "Negative parameter"}, {3, "Incorrect level"},   {58, "Array is out of screen"},
      {0, " "},                  {59, " "},                 {100, " "},
      {-1, " "},                 {101, "Undefined legend line"}, {149, "Undefined legend line"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(errmes(s, c.number), c.text) << c.number;
  }
  // The blank text stands between two separating blanks, hence three in a row before "in".
  warnin(s, 59);
  EXPECT_EQ(out.text(), " <<<< Warning  59:   in graf!\n");
}

TEST_F(WarningTest, UserTextIsCutToEightyCharacters) {
  const std::string longer(100, 'x');
  qqserr(s, longer.c_str());
  EXPECT_EQ(std::string(errmes(s, 101)), std::string(80, 'x'));
  qqserr(s, nullptr);
  EXPECT_STREQ(errmes(s, 101), "");
}

// Either switch alone silences the output, but both warnings still count.
TEST_F(WarningTest, CountedButNotPrintedWhenSwitchedOff) {
  s->core.msg_unit = 0;
  warnin(s, 2);
  s->core.msg_unit = 6;
  s->core.warnings_on = 0;
  warni1(s, 2, 1);
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(s->core.warning_count, 2);
}

// A maximum below the minimum means there is no upper limit: with -1 and -2, 256 is accepted and
// -2 is refused for lying under the minimum. The refused values 0, 11 and -2 make up the three
// warnings.
TEST_F(WarningTest, ValueRanges) {
  const struct {
    int value, minimum, maximum, result;
  } cases[] = {
      {5, 1, 10, 0},  {1, 1, 10, 0},   {10, 1, 10, 0},  {0, 1, 10, 1},
      {11, 1, 10, 1}, {256, -1, -2, 0}, {-1, -1, -2, 0}, {-2, -1, -2, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(jqqval(s, c.value, c.minimum, c.maximum), c.result)
        << c.value << " in " << c.minimum << ".." << c.maximum;
  }
  EXPECT_EQ(s->core.warning_count, 3);
  EXPECT_NE(out.text().find(" <<<< Warning   2: Incorrect parameter in graf!   (   0)\n"),
            std::string::npos);
}

// Case is ignored and the first four characters decide: "nOrEv" is read as NORE and gives 4, while
// "rev" is too short to match REVE. The count limits the search, so "auto" is found among five
// entries but not among four. No match gives 0 and a warning.
TEST_F(WarningTest, KeywordLookup) {
  const char* list = "ERAS+NOER+REVE+NORE+AUTO";
  const struct {
    const char* keyword;
    int count;
    int index;
  } cases[] = {
      {"eras", 5, 1}, {"REVERSE", 5, 3}, {"nOrEv", 5, 4}, {"auto", 5, 5},
      {"auto", 4, 0}, {"rev", 5, 0},     {"", 5, 0},      {nullptr, 5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(jqqind(s, list, c.count, c.keyword), c.index) << (c.keyword ? c.keyword : "null");
  }
  // A list shorter than its count is read only as far as it goes.
  EXPECT_EQ(jqqind(s, "STOR+NO", 4, "no"), 0);
  const std::string text = out.text();
  EXPECT_NE(text.find("Incorrect parameter in graf!   (rev)\n"), std::string::npos);
  EXPECT_NE(text.find("Incorrect parameter in graf!   ()\n"), std::string::npos);
}

// The warning carries the first part found wrong. For 32.13.2000 that is the day, 32, and for
// 1.13.2000 the month. 29 February fails in 1900, a century year not divisible by 400, but holds
// in 2000; years start at 1000.
TEST_F(WarningTest, Dates) {
  const struct {
    int day, month, year, result, reported;
  } cases[] = {
      {31, 12, 2000, 0, 0}, {29, 2, 2024, 0, 0}, {29, 2, 2000, 0, 0}, {29, 2, 1900, 1, 29},
      {29, 2, 2023, 1, 29}, {30, 2, 2024, 1, 30}, {0, 1, 2000, 1, 0},  {32, 13, 2000, 1, 32},
      {1, 13, 2000, 1, 13}, {1, 1, 999, 1, 999},  {1, 1, 1000, 0, 0},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case keeps the text of an earlier date from satisfying the search.
    // The stream has to be set again each time because the capture ends with its iteration.
    MsgCapture line;
    s->core.msg_stream = line.stream();
    EXPECT_EQ(jqqdat(s, c.day, c.month, c.year), c.result) << c.day << "." << c.month << "." << c.year;
    if (c.result == 1) {
      char expected[80];
      std::snprintf(expected, sizeof expected, "(%4d)\n", c.reported);
      EXPECT_NE(line.text().find(expected), std::string::npos) << line.text();
    }
  }
}

}  // namespace
