// Texts and numbers handed over by reference.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "lib/binding/qqwrcp.h"
#include "lib/core/level.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "support/msg_capture.h"
#include "velmor.h"

TEST(Binding, TextCopies) {
  const struct {
    const char* text;
    std::size_t length;
    int maximum;
    const char* copy;
  } cases[] = {
      {"nostore", 7, 4, "nost"}, {"xwin", 4, 4, "xwin"}, {"ab  ", 4, 4, "ab  "},
      {"abc", 0, 4, ""},         {nullptr, 5, 4, ""},    {"title", 5, 80, "title"},
      {"x", 1, 0, ""},
      // Lengths no caller means: a negative one widened to 64 bits, one
      // widened from 32 bits, the first above INT_MAX and the largest; the
      // largest sane one is cut at the maximum.
      {"abc", static_cast<std::size_t>(-3), 4, ""},
      {"abc", UINT32_MAX, 4, ""},
      {"abc", std::size_t{INT_MAX} + 1, 4, ""},
      {"abc", SIZE_MAX, 4, ""},
      {"nostore", INT_MAX, 4, "nost"},
  };
  for (const auto& c : cases) {
    char buf[140];
    std::memset(buf, 'Z', sizeof buf);
    const int n = qqwrcp(buf, c.text, c.length, c.maximum);
    EXPECT_STREQ(buf, c.copy) << c.length;
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.copy)));
    EXPECT_EQ(buf[c.maximum + 1], 'Z') << "overrun at maximum " << c.maximum;
  }
  // A long text fills the buffer exactly and no further.
  const std::string line(200, 'l');
  char buf[kLineMax + 2];
  buf[kLineMax + 1] = 'Z';
  EXPECT_EQ(qqwrcp(buf, line.c_str(), 200, kLineMax), kLineMax);
  EXPECT_EQ(buf[kLineMax], '\0');
  EXPECT_EQ(buf[kLineMax + 1], 'Z');
}

TEST(Binding, EntryPointsSeeCutKeywords) {
  // Texts are not terminated after their length.
  const char settings[] = "xwindowreversenostore";
  metafl_(settings, 7);
  scrmod_(settings + 7, 7);
  x11mod_(settings + 14, 7);
  const int nx = 50, ny = 50, nw = 800, nh = 600;
  window_(&nx, &ny, &nw, &nh);
  const CoreState& c = qqgglb()->core;
  EXPECT_EQ(c.device, 72);
  EXPECT_STREQ(c.file_format_name, "XWIN");
  EXPECT_EQ(c.scrmod, 2);
  EXPECT_EQ(c.x11mod, 1);
  EXPECT_EQ(c.window_args[2], 800);
}

// The blanks that pad a longer Fortran variable do not end the last label.
TEST(Binding, LabelTextsLoseTheirPadding) {
  jqqlev(0, 0, "test");
  const std::string field = std::string("Jan| Feb|Mar") + std::string(30, ' ');
  labtxt_(field.data(), "XY", field.size(), 2);
  const VelState* s = qqgglb();
  EXPECT_STREQ(s->axes.label_texts[kAxisX], "Jan| Feb|Mar");
  EXPECT_STREQ(s->axes.label_texts[kAxisY], "Jan| Feb|Mar");
}

TEST(Binding, EmptyAndMissingArguments) {
  VelState* s = jqqlev(0, 0, "test");
  MsgCapture out;
  s->core.msg_stream = out.stream();
  scrmod_("reverse", 0);
  scrmod_("reverse", SIZE_MAX);
  metafl_(nullptr, 4);
  window_(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(s->core.scrmod, 4);
  EXPECT_EQ(s->core.device, 0);
  EXPECT_EQ(s->core.win_mode, 0);
  EXPECT_EQ(out.text(),
            " <<<< Warning   2: Incorrect parameter in scrmod!   ()\n"
            " <<<< Warning   2: Incorrect parameter in scrmod!   ()\n"
            " <<<< Warning   2: Incorrect parameter in metafl!   ()\n"
            " <<<< Warning   2: Incorrect parameter in window!   (   0)\n");
}

TEST(Binding, VeliniSwitchesCallbacksToByReference) {
  velini_();
  EXPECT_EQ(qqgglb()->core.level, 1);
  EXPECT_EQ(qqgglb()->core.callback_language, 0);
}

namespace {

// A plot on a device without a writer, so texts are laid out but nothing
// opens; messages are captured.
class BindingTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    metafl("gksl");
    velini();
    s = qqgglb();
    ASSERT_NE(s, nullptr);
    s->core.msg_stream = messages.stream();
  }
  void TearDown() override {
    if (s != nullptr && s->core.level != 0) velfin();
  }

  // What messag does with a text: the end of its pen and its report.
  struct Outcome {
    double pen_x;
    std::string report;
  };
  // Each call starts as if its text had not been seen, so that a refused
  // text is reported by both calls.
  template <typename Draw>
  Outcome outcome(Draw draw) {
    s->text.undecodable_count = 0;
    s->text.undecodable_next = 0;
    const std::string before = messages.text();
    draw();
    return Outcome{s->text.text_pen_x, messages.text().substr(before.size())};
  }

  VelState* s = nullptr;
  MsgCapture messages;
  char legend_buffer[3 * 60];
};

std::string repeated(const char* piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

}  // namespace

TEST_F(BindingTexts, MessagTakesEveryTextOfUpTo256CodesWhole) {
  const struct {
    const char* coding;
    std::string text;
    std::size_t padding;  // blanks after the text, as in a longer Fortran variable
    bool fits;            // at most 256 codes
  } cases[] = {
      {"iso1", std::string(200, 'x'), 0, true},
      {"iso1", std::string(200, 'x'), 100, true},
      {"iso1", std::string(256, 'x'), 0, true},
      {"utf8", "A" + repeated("\xD0\x94", 66), 0, true},      // 133 bytes
      {"utf8", repeated("\xF0\x9D\x90\x80", 256), 20, true},  // 1024 bytes
      // Longer than 256 codes: refused as messag refuses it.
      {"iso1", std::string(257, 'x'), 0, false},
      {"utf8", repeated("\xF0\x9D\x90\x80", 300), 0, false},
  };
  height(4);  // the longest text stays on the page
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.coding) + " " + std::to_string(c.text.size()) + " bytes");
    chacod(c.coding);
    const Outcome plain = outcome([&] { messag(c.text.c_str(), 100, 100); });
    const std::string field = c.text + std::string(c.padding, ' ');
    const int x = 100, y = 100;
    // Not terminated after its length.
    const std::string unterminated = field + "zzzz";
    const Outcome by_ref =
        outcome([&] { messag_(unterminated.data(), &x, &y, field.size()); });
    EXPECT_EQ(by_ref.pen_x, plain.pen_x);
    // A refused text is reported by both, perhaps with less of its text.
    EXPECT_EQ(by_ref.report.empty(), plain.report.empty()) << by_ref.report;
    EXPECT_EQ(plain.report.empty(), c.fits) << plain.report;
  }
}

TEST_F(BindingTexts, ShorterMaximaCutBeforeACharacterTheyWouldSplit) {
  static const int one = 1;
  legini(legend_buffer, 3, 60);
  const struct {
    const char* what;
    std::size_t maximum;
    void (*call)(const std::string&);
    const char* (*stored)(const VelState*);
  } entries[] = {
      {"name_", 132, [](const std::string& t) { name_(t.data(), "X", t.size(), 1); },
       [](const VelState* r) -> const char* { return r->axes.axis_name[kAxisX]; }},
      {"titlin_", 132, [](const std::string& t) { titlin_(t.data(), &one, t.size()); },
       [](const VelState* r) -> const char* { return r->axes.title_line[0]; }},
      {"legtit_", 80, [](const std::string& t) { legtit_(t.data(), t.size()); },
       [](const VelState* r) -> const char* { return r->legend.legend_title; }},
      {"labtxt_", kLabelTextsMax,
       [](const std::string& t) { labtxt_(t.data(), "X", t.size(), 1); },
       [](const VelState* r) -> const char* { return r->axes.label_texts[kAxisX]; }},
  };
  for (const auto& e : entries) {
    // Two bytes of a Cyrillic letter across the maximum, then one more byte.
    const std::string text = std::string(e.maximum - 1, 'a') + "\xD0\x94" + "b";
    chacod("utf8");
    e.call(text);
    EXPECT_EQ(std::string(e.stored(s)), std::string(e.maximum - 1, 'a')) << e.what;
    // Under a coding of one byte a character the cut takes the whole maximum.
    chacod("iso1");
    e.call(text);
    EXPECT_EQ(std::string(e.stored(s)), text.substr(0, e.maximum)) << e.what;
  }
  EXPECT_EQ(messages.text(), "");
}
