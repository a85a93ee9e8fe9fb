// Colour tables, colour keywords, true colours and making a colour current.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "colour_symbol_fixture.h"
#include "lib/draw/colour.h"
#include "lib/draw/line.h"
#include "lib/window/window.h"

namespace {

// Packs a table entry with red in the high byte, so rgb(255, 128, 0) is 0xFF8000. Window pixels
// and true colours keep red in the low byte, so the two forms cannot be compared directly.
constexpr std::int32_t rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

class ColourPlot : public PlotTest {};

// The struct lets the array be returned by value, which a bare array cannot be.
struct Table {
  std::int32_t e[256];
};

// Presets the entries with a marker value before filling, so the ones a table leaves untouched can
// be recognised.
Table filled(int id, std::int32_t previous = 0x123456) {
  Table t;
  for (auto& v : t.e) v = previous;
  fill_colour_table(id, t.e);
  return t;
}

}  // namespace

// At the listed entries red rises by 1.7 per index up to 255 at entry 150: entry 100 gives 170,
// and 149 gives 253.3, stored as 253.
TEST(ColourTables, TemperatureIsComputedExactly) {
  const Table t = filled(kTableTemp);
  EXPECT_EQ(t.e[0], rgb(0, 0, 0));
  EXPECT_EQ(t.e[100], rgb(170, 0, 0));
  EXPECT_EQ(t.e[149], rgb(253, 55, 0));
  EXPECT_EQ(t.e[150], rgb(255, 57, 0));
  EXPECT_EQ(t.e[191], rgb(255, 134, 4));
  EXPECT_EQ(t.e[255], rgb(255, 255, 255));
}

TEST(ColourTables, RainbowAndSpectrumPassThroughTheirAnchorsInSmallSteps) {
  struct Anchor {
    int index;
    std::int32_t value;
  };
  const Anchor rainbow[] = {{0, rgb(0, 0, 0)},       {1, rgb(34, 0, 68)},    {13, rgb(51, 0, 170)},
                            {30, rgb(0, 0, 255)},    {96, rgb(0, 255, 255)}, {138, rgb(0, 255, 0)},
                            {192, rgb(255, 255, 0)}, {254, rgb(255, 0, 0)},  {255, rgb(255, 255, 255)}};
  const Anchor spectrum[] = {{0, rgb(0, 0, 0)},       {1, rgb(255, 0, 255)}, {52, rgb(0, 0, 255)},
                             {102, rgb(0, 255, 255)}, {153, rgb(0, 255, 0)}, {204, rgb(255, 255, 0)},
                             {254, rgb(255, 0, 0)},   {255, rgb(255, 255, 255)}};
  const Table rain = filled(kTableRain), spec = filled(kTableSpec);
  for (const Anchor& a : rainbow) EXPECT_EQ(rain.e[a.index], a.value) << "rainbow " << a.index;
  for (const Anchor& a : spectrum) EXPECT_EQ(spec.e[a.index], a.value) << "spectrum " << a.index;

  for (const Table* t : {&rain, &spec}) {
    // The ends are left out because they jump by design of the anchors: spectrum goes from black
    // to magenta at entry 1, and both tables from red at 254 to white at 255.
    for (int i = 2; i <= 254; ++i) {
      for (int shift : {16, 8, 0}) {
        // Each channel is compared by itself, as a difference of packed values would mix them. The
        // limit of 9 fits the steep start of rainbow, where blue climbs from 68 to 170 in 12
        // entries, 8.5 on average.
        const int step = ((t->e[i] >> shift) & 0xFF) - ((t->e[i - 1] >> shift) & 0xFF);
        EXPECT_LE(std::abs(step), 9) << "entry " << i;
      }
    }
  }
}

// The small table writes entries 0 to 8 and vga 0 to 15; the next entry must still hold the
// marker.
TEST(ColourTables, PartialTablesKeepTheRestAndReversedTablesMirror) {
  const Table smal = filled(kTableSmal), vga = filled(kTableVga);
  const std::int32_t smal_first[9] = {rgb(0, 0, 0),     rgb(255, 255, 255), rgb(255, 0, 0),
                                      rgb(0, 255, 0),   rgb(0, 0, 255),     rgb(255, 255, 0),
                                      rgb(255, 128, 0), rgb(0, 255, 255),   rgb(255, 0, 255)};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(smal.e[i], smal_first[i]) << i;
  EXPECT_EQ(smal.e[9], 0x123456);
  EXPECT_EQ(vga.e[6], 0xAA5500);
  EXPECT_EQ(vga.e[15], 0xFFFFFF);
  EXPECT_EQ(vga.e[16], 0x123456);

  const struct {
    int reversed, base;
  } pairs[] = {{kTableRrai, kTableRain}, {kTableRspe, kTableSpec}, {kTableRgre, kTableGrey}};
  for (const auto& p : pairs) {
    const Table r = filled(p.reversed), b = filled(p.base);
    // Entry 0 of a reversed table is entry 255 of its base. ASSERT stops at the first mismatch,
    // which avoids up to 256 failures for one wrong table.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(r.e[i], b.e[255 - i]) << p.reversed << " " << i;
  }
  EXPECT_EQ(filled(kTableGrey).e[77], rgb(77, 77, 77));
}

// The colour settings of each table, with the exchange for a white
// background applied on the window.
TEST_F(ColourPlot, SetvltSetsIndicesAndNamedColoursPerTableAndScreen) {
  open("reverse");
  constexpr std::int32_t W = true_colour(255, 255, 255), B = true_colour(0, 0, 0);
  struct Case {
    const char* table;
    int screen_mode, depth;
    int fore, back, lo, hi, min, max;
    std::int32_t white, black;
    int k;  // the entry exchanged with entry 0 on a white background
    std::int32_t entry0, entryk;
  } cases[] = {
      {"rainbo", 0, 32, 255, 0, 0, 255, 1, 254, W, B, 255, rgb(0, 0, 0), rgb(255, 255, 255)},
      {"rainbo", 2, 32, 255, 0, 255, 0, 1, 254, B, W, 255, rgb(255, 255, 255), rgb(0, 0, 0)},
      {"SMALL", 0, 32, 1, 0, 0, 9, 1, 8, W, W, 1, rgb(0, 0, 0), rgb(255, 255, 255)},
      {"small", 2, 32, 1, 0, 9, 0, 1, 8, B, B, 1, rgb(255, 255, 255), rgb(0, 0, 0)},
      {"grey", 0, 32, 255, 0, 0, 255, 1, 254, W, W, 255, rgb(0, 0, 0), rgb(255, 255, 255)},
      {"grey", 2, 32, 255, 0, 255, 0, 1, 254, B, B, 255, rgb(255, 255, 255), rgb(0, 0, 0)},
      {"vga", 2, 32, 15, 0, 15, 0, 1, 14, B, W, 15, rgb(255, 255, 255), rgb(0, 0, 0)},
      {"rrain", 0, 32, 0, 255, 0, 255, 1, 254, W, B, 255, rgb(255, 255, 255), rgb(0, 0, 0)},
      {"rrain", 0, 8, 255, 0, 0, 255, 1, 254, B, W, 255, rgb(255, 255, 255), rgb(0, 0, 0)},
      {"rgrey", 0, 8, 255, 0, 0, 255, 1, 254, W, W, 255, rgb(255, 255, 255), rgb(0, 0, 0)},
      {"temp", 2, 32, 255, 0, 255, 0, 1, 254, B, W, 255, rgb(255, 255, 255), rgb(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " screen " + std::to_string(c.screen_mode) + " depth " +
                 std::to_string(c.depth));
    // Mode and depth are written straight into the record, so one window serves all cases. In mode
    // 2 "rainbo" exchanges entries 0 and 255, and the low and high colours with them, while the
    // foreground stays index 255 and so turns black on white. "rrain" already has white in entry
    // 0: at depth 32 its foreground is index 0, at depth 8 it is 255.
    s->core.screen_mode = c.screen_mode;
    s->core.color_depth = c.depth;
    setvlt(c.table);
    const DrawState& d = s->draw;
    EXPECT_EQ(d.fore_colour, c.fore);
    EXPECT_EQ(d.back_colour, c.back);
    EXPECT_EQ(d.colour_lo, c.lo);
    EXPECT_EQ(d.colour_hi, c.hi);
    EXPECT_EQ(d.colour_min, c.min);
    EXPECT_EQ(d.colour_max, c.max);
    EXPECT_EQ(d.named_colours[0], c.white);
    EXPECT_EQ(d.named_colours[8], c.black);
    EXPECT_EQ(d.colour_table[0], c.entry0);
    EXPECT_EQ(d.colour_table[c.k], c.entryk);
    EXPECT_EQ(d.current_colour, c.fore);
    EXPECT_EQ(s->window.win_state->table_id, d.colour_table_id);
  }
  // The named colours depend on the table too: red is a true red after "temp" but a light grey
  // after "grey".
  EXPECT_EQ(s->draw.named_colours[1], true_colour(255, 0, 0));
  setvlt("grey");
  EXPECT_EQ(s->draw.named_colours[1], true_colour(230, 230, 230));
  EXPECT_EQ(s->core.warning_count, 0);
}

TEST_F(ColourPlot, SetvltWithAnUnknownTableWarnsAndKeepsTheTable) {
  open("reverse");
  // A copy of the whole state, taken before the call, since the table is compared byte by byte
  // afterwards.
  const DrawState before = s->draw;
  setvlt("purple");
  EXPECT_EQ(messages.text(), " <<<< Warning   2: Incorrect parameter in setvlt!   (purple)\n");
  EXPECT_EQ(std::memcmp(before.colour_table, s->draw.colour_table, sizeof before.colour_table), 0);
  EXPECT_EQ(s->draw.colour_table_id, kTableRain);
}

// The test program's screen: velini loads the rainbow table for a white
// background, so the keyword colours come out as below, on the window too.
TEST_F(ColourPlot, KeywordColoursOnAWhiteBackground) {
  open("reverse");
  struct Case {
    const char* keyword;
    int value;
    win::COLORREF shown;  // 0x00BBGGRR
  } cases[] = {
      {"white", true_colour(0, 0, 0), kBlack},
      {"orange", true_colour(255, 128, 0), 0x0080FF},
      {"fore", 255, kBlack},
      {"back", 0, kWhite},
      {"black", true_colour(255, 255, 255), kWhite},
      {"Magentas", true_colour(255, 0, 255), 0xFF00FF},
      {"MAGE", true_colour(255, 0, 255), 0xFF00FF},
      {"red", true_colour(255, 0, 0), 0x0000FF},
  };
  // Each keyword gets a pixel of its own, two columns apart. With the white background "white" is
  // stored as black and "black" as white, while red, orange and magenta keep their values.
  int x = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    color(c.keyword);
    EXPECT_EQ(s->draw.current_colour, c.value);
    qqwsym(s, 0, x, 100, 1);  // one pixel in the current colour
    EXPECT_EQ(pixel(x, 100), c.shown);
    x += 2;
  }
  EXPECT_EQ(s->core.warning_count, 0);
}

// The order of the cases matters: a refused keyword leaves the colour of the case before it, so
// "MA" still shows red and the empty one green. "gree-n" is accepted because its first four
// characters match.
TEST_F(ColourPlot, KeywordsCountOnFourCharactersAndUnknownOnesWarn) {
  open("reverse");
  struct Case {
    const char* keyword;
    int value;  // current colour afterwards
  } cases[] = {
      {"red", true_colour(255, 0, 0)},
      {"MA", true_colour(255, 0, 0)},  // "MA  " is no keyword
      {"gree-n", true_colour(0, 255, 0)},
      {"", true_colour(0, 255, 0)},
  };
  for (const Case& c : cases) {
    color(c.keyword);
    EXPECT_EQ(s->draw.current_colour, c.value) << c.keyword;
  }
  EXPECT_EQ(s->core.warning_count, 2);
  EXPECT_EQ(messages.text(), " <<<< Warning   2: Incorrect parameter in color!   (MA)\n"
                             " <<<< Warning   2: Incorrect parameter in color!   ()\n");
}

TEST_F(ColourPlot, SetrgbBoundsAndRounding) {
  open("reverse");
  struct Case {
    double r, g, b;
    int value;  // -1: out of range
  } cases[] = {
      {0.4, 0.8, 0.2, 0x0133CC66},
      {0.4, 0.8, 0.3, 0x014DCC66},  // 0.3 * 255 is rounded to 76.5 first: blue 77
      {1.0005, 0, 0, 0x010000FF},
      {1.001, 1.001, 1.001, 0x01FFFFFF},
      {-0.001, 0, 0, 0x01000000},
      {1.002, 0, 0, -1},
      {0, -0.0011, 0, -1},
      {0, 0, NAN, -1},
      {INFINITY, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b));
    EXPECT_EQ(intrgb(c.r, c.g, c.b), c.value);
    // A known grey, 127.5 rounded to 128 or 0x80 in each channel, shows whether a refused call
    // left the colour alone.
    setrgb(0.5, 0.5, 0.5);
    // Read after intrgb and the grey call, so that just the setrgb under test is counted.
    const int before = s->core.warning_count;
    setrgb(c.r, c.g, c.b);
    if (c.value == -1) {
      EXPECT_EQ(s->draw.current_colour, 0x01808080);
      EXPECT_EQ(s->core.warning_count, before + 1);
    } else {
      EXPECT_EQ(s->draw.current_colour, c.value);
      EXPECT_EQ(s->core.warning_count, before);
    }
  }
  EXPECT_NE(messages.text().find(" <<<< Warning   2: Incorrect parameter in setrgb!\n"),
            std::string::npos);
}

TEST_F(ColourPlot, IndicesAreUsedModulo256) {
  open("reverse");
  double r0, g0, b0, r, g, b;
  qqgrgb(s, 0, &r0, &g0, &b0);
  qqgrgb(s, 256, &r, &g, &b);
  EXPECT_EQ(r0, 1.0);  // entry 0 shows white
  EXPECT_EQ(r, r0);
  EXPECT_EQ(g, g0);
  EXPECT_EQ(b, b0);
  // The C++ remainder of -1 by 256 is -1, not 255, so a plain % would index before the table.
  qqgrgb(s, -1, &r, &g, &b);
  EXPECT_EQ(r + g + b, 0.0);  // entry 255, black
  // A true colour is not reduced modulo 256 but split into its channels: 51 / 255 is 0.2 and 102 /
  // 255 is 0.4.
  qqgrgb(s, true_colour(51, 102, 255), &r, &g, &b);
  EXPECT_DOUBLE_EQ(r, 0.2);
  EXPECT_DOUBLE_EQ(g, 0.4);
  EXPECT_DOUBLE_EQ(b, 1.0);

  qqsclr(s, 30);
  qqwsym(s, 0, 10, 10, 1);
  qqsclr(s, 256);
  qqwsym(s, 0, 12, 10, 1);
  EXPECT_EQ(pixel(12, 10), kWhite);
  EXPECT_NE(pixel(10, 10), kWhite);
}

// Vectors already in the point buffer are drawn in the colour they were
// given in; while the buffer is being flushed a colour change leaves it alone.
TEST_F(ColourPlot, ColourChangeFlushesTheBufferUnlessStroking) {
  open("reverse");
  color("red");
  qqmove(s, 100, 100);
  qqdraw(s, 500, 100);
  color("blue");
  // The move and the draw wait in the buffer until color("blue") flushes it. The observer notes
  // the current colour as each command is sent, so red here proves that the flush came before the
  // change.
  ASSERT_EQ(pens.size(), 2u);
  EXPECT_EQ(pens[1].colour, true_colour(255, 0, 0));
  EXPECT_EQ(s->draw.buf_count, 0);

  qqmove(s, 100, 200);
  qqdraw(s, 500, 200);
  // Set by hand to imitate a flush in progress. The new colour is taken at once, but both points
  // stay in the buffer; flushing again at this point would re-enter the flush.
  s->draw.stroking = 1;
  color("green");
  s->draw.stroking = 0;
  EXPECT_EQ(s->draw.buf_count, 2);
  EXPECT_EQ(s->draw.current_colour, true_colour(0, 255, 0));
}
