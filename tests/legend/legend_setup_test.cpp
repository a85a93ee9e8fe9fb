// Defining a legend: the buffer, its entries, the title, the position, the
// sample patterns and the frame colour, and their failures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "legend_fixture.h"
#include "lib/legend/legend.h"
#include "velmor.h"

using LegendSetup = LegendTest;

// The fixture resets the legend state and never calls legini, so each of the seven calls here is
// refused with warning 15 and the messages pile up in call order. SetUp fills buf with blanks, so
// a blank first byte shows that leglin wrote no entry.
TEST_F(LegendSetup, EveryRoutineNeedsLegini) {
  leglin(buf, "a", 1);
  legtit("t");
  legpat(0, 1, -1, -1, -1, 1);
  legpos(1, 2);
  EXPECT_EQ(nxlegn(buf), 0);
  EXPECT_EQ(nylegn(buf), 0);
  legend(buf, 1);
  std::string expected;
  for (const char* routine : {"leglin", "legtit", "legpat", "legpos", "nxlegn", "nylegn", "legend"})
    expected += " <<<< Warning  15: No call to legini before in " + std::string(routine) + "!\n";
  EXPECT_EQ(messages.text(), expected);
  EXPECT_EQ(s->legend.legpat_used, 0);
  EXPECT_EQ(buf[0], ' ');
  EXPECT_TRUE(pens.empty());
}

TEST_F(LegendSetup, LeginiChecksItsSizesAndStartsADefinition) {
  legini(buf, 2, 10);
  legtit("mine");
  legpos(5, 6);
  legpat(0, 1, -1, -1, -1, 1);
  // Each pair breaks one limit: 31 and 0 lines, then 81 and 0 characters. The accepted call with
  // 30 and 80 further down shows that both upper limits are inclusive. The warning quotes the
  // offending value.
  for (auto [nlin, nmax] : {std::pair{31, 10}, std::pair{0, 10}, std::pair{3, 81}, std::pair{3, 0}})
    legini(buf, nlin, nmax);
  EXPECT_EQ(messages.text(),
            " <<<< Warning   2: Incorrect parameter in legini!   (  31)\n"
            " <<<< Warning   2: Incorrect parameter in legini!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in legini!   (  81)\n"
            " <<<< Warning   2: Incorrect parameter in legini!   (   0)\n");
  // A refused legini must leave the running definition alone: sizes, title and legend_auto are
  // still those of the calls made before the loop.
  const LegendState& g = s->legend;
  EXPECT_EQ(g.legend_nlin, 2);
  EXPECT_EQ(g.legend_nmax, 10);
  EXPECT_STREQ(g.legend_title, "mine");
  EXPECT_EQ(g.legend_auto, 0);

  // A marker in the first byte, so that the zero found after legini can only have come from
  // legini.
  buf[0] = 'x';
  legini(buf, 30, 80);
  EXPECT_EQ(buf[0], '\0');
  EXPECT_EQ(g.legend_nlin, 30);
  EXPECT_STREQ(g.legend_title, "Legende");
  EXPECT_EQ(g.legend_auto, 1);
  EXPECT_EQ(g.legpat_used, 0);
  // One blank per possible entry means that no pattern is defined. The field is compared by its
  // length of 30 and not as a zero-terminated string.
  EXPECT_EQ(std::string(g.legend_defined, 30), std::string(30, ' '));
  // The pattern table outlives the definition.
  EXPECT_EQ(g.legpat_type[0], 0);
}

TEST_F(LegendSetup, LeglinStoresBlankPaddedEntries) {
  legini(buf, 3, 6);
  // Three entries of 6 characters fill bytes 0 to 17, so byte 18 is the first one leglin must not
  // touch.
  buf[18] = '#';
  leglin(buf, "abcdef", 2);    // exactly nmax
  leglin(buf, "ab    ", 3);    // trailing blanks do not count
  leglin(buf, "xy       ", 1);  // nor beyond nmax
  leglin(buf, "abcdefg", 1);   // one too many
  leglin(buf, "z", 4);
  leglin(buf, "z", 0);
  EXPECT_EQ(messages.text(),
            " <<<< Warning  16: Too long string for legend line in leglin!   (abcdefg)\n"
            " <<<< Warning   2: Incorrect parameter in leglin!   (   4)\n"
            " <<<< Warning   2: Incorrect parameter in leglin!   (   0)\n");
  // Entry n starts at byte (n - 1) * 6. Entry 1 still reads "xy" because the seven-character text
  // was refused whole and not cut to fit.
  EXPECT_EQ(std::string(buf, 19), "xy    abcdefab    #");  // nothing past the entries

  char text[81];
  // qqlegt hands back the full width of an entry, padding included, unless a zero byte comes
  // first. Byte 8 is the third character of entry 2, which starts at byte 6, so the second read
  // ends after "ab".
  qqlegt(s, buf, 3, text);
  EXPECT_STREQ(text, "ab    ");
  buf[8] = '\0';
  qqlegt(s, buf, 2, text);
  EXPECT_STREQ(text, "ab");
}

TEST_F(LegendSetup, LegpatChecksEveryArgument) {
  legini(buf, 3, 21);
  // The checks do not stop at the first failure: this call gives five warnings in argument order,
  // and the 99 in fifth place gives none. The next call adds two more. One bad argument is enough
  // to keep the whole pattern from being stored.
  legpat(-2, 0, 22, -2, 99, 31);
  legpat(8, 1, -1, -1, -1, 0);
  EXPECT_EQ(messages.text(),
            " <<<< Warning   2: Incorrect parameter in legpat!   (  -2)\n"
            " <<<< Warning   2: Incorrect parameter in legpat!   (   0)\n"
            " <<<< Warning   2: Incorrect parameter in legpat!   (  22)\n"
            " <<<< Warning   2: Incorrect parameter in legpat!   (  -2)\n"
            " <<<< Warning   2: Incorrect parameter in legpat!   (  31)\n"
            " <<<< Warning   2: Incorrect parameter in legpat!   (   8)\n"
            " <<<< Warning   2: Incorrect parameter in legpat!   (   0)\n");
  EXPECT_EQ(s->legend.legpat_used, 0);
  EXPECT_EQ(std::string(s->legend.legend_defined, 30), std::string(30, ' '));

  // Entry 30 lies beyond the three lines and is accepted all the same.
  color("red");
  // Entry 30 goes to index 29. The -1 given as colour is stored as the current colour, here the
  // red just set, while the explicit 77 of the next call is stored as it stands.
  legpat(3, 4, 21, -1, 7, 30);
  legpat(-1, 1, -1, 77, -1, 1);
  const LegendState& g = s->legend;
  EXPECT_EQ(g.legpat_used, 1);
  EXPECT_EQ(g.legend_defined[29], '1');
  EXPECT_EQ(g.legend_defined[0], '1');
  EXPECT_EQ(g.legpat_type[29], 3);
  EXPECT_EQ(g.legpat_thick[29], 4);
  EXPECT_EQ(g.legpat_symbol[29], 21);
  EXPECT_EQ(g.legpat_colour[29], s->draw.named_colours[1]);
  EXPECT_EQ(g.legpat_symclr[29], -1);
  EXPECT_EQ(g.legpat_pattern[29], 7);
  EXPECT_EQ(g.legpat_dash[29].count, 4);
  // The dash lengths of line type 3 are resolved when legpat is called and kept with the entry.
  EXPECT_EQ(std::vector<int>(g.legpat_dash[29].lengths, g.legpat_dash[29].lengths + 4),
            (std::vector<int>{30, 15, 10, 15}));
  EXPECT_EQ(g.legpat_colour[0], 77);
}

TEST_F(LegendSetup, LegpatLeavesTheCallersPatternAlone) {
  legini(buf, 1, 10);
  const int own[3] = {7, 3, 2};
  myline(own, 3);
  // Values away from a fresh start, so that a reset of the position within the pattern would show
  // up below.
  s->draw.pattern_index = 2;
  s->draw.pattern_rest = 1.5;
  s->draw.pattern_gap = 1;
  const DrawState before = s->draw;
  // Line type 2 has a two-part pattern of its own, which must end up in the legend entry and not
  // in the drawing state, where the caller's 7, 3, 2 has to survive.
  legpat(2, 1, -1, -1, -1, 1);
  EXPECT_EQ(s->legend.legpat_dash[0].count, 2);
  EXPECT_EQ(s->legend.legpat_dash[0].lengths[0], 10);
  EXPECT_EQ(s->draw.pattern_len, 3);
  EXPECT_EQ(std::memcmp(s->draw.pattern, before.pattern, sizeof before.pattern), 0);
  EXPECT_EQ(s->draw.pattern_index, 2);
  EXPECT_EQ(s->draw.pattern_rest, 1.5);
  EXPECT_EQ(s->draw.pattern_gap, 1);
  EXPECT_EQ(s->draw.line_type, before.line_type);
}

TEST_F(LegendSetup, SettersAtLevelZeroWarnAndStore) {
  legini(buf, 1, 10);
  // Only the level number changes. Both setters warn about it and store their value all the same,
  // unlike calls with a bad parameter.
  s->core.level = 0;
  legpos(7, 8);
  frmclr(3);
  EXPECT_EQ(messages.text(),
            " <<<< Warning   3: Incorrect level in legpos!   (   0)\n"
            " <<<< Warning   3: Incorrect level in frmclr!   (   0)\n");
  EXPECT_EQ(s->legend.legpos_x, 7);
  EXPECT_EQ(s->draw.frmclr, 3);
}

TEST_F(LegendSetup, FrameColour) {
  // -1 is the lowest value accepted; -2 is refused and the setting stays at -1.
  frmclr(-2);
  EXPECT_EQ(messages.text(), " <<<< Warning   2: Incorrect parameter in frmclr!   (  -2)\n");
  EXPECT_EQ(s->draw.frmclr, -1);
  frmclr(256);
  EXPECT_EQ(s->draw.frmclr, 256);
  frmclr(-1);
  EXPECT_EQ(s->draw.frmclr, -1);
}

TEST_F(LegendSetup, LegendNeedsAnAxisSystem) {
  legini(buf, 1, 10);
  // The fixture sets level 2; one below that is already too low for legend, which then warns and
  // draws nothing.
  s->core.level = 1;
  legend(buf, 1);
  EXPECT_EQ(messages.text(), " <<<< Warning   3: Incorrect level in legend!   (   1)\n");
  EXPECT_TRUE(pens.empty());
}

TEST_F(LegendSetup, VeliniResetsTheCurveCountAndKeepsTheDefinition) {
  legini(buf, 2, 10);
  legpos(5, 6);
  legpat(1, 2, 3, 4, -1, 1);
  // Set by hand, so that the zero found after velini is a real reset.
  s->legend.legend_curves = 2;
  frmclr(7);
  // The legend record survives closing and reopening, which is why the fixture has to clear it for
  // each case. The frame colour lives in the drawing state and does go back to -1.
  velfin();
  velini();
  const LegendState& g = s->legend;
  EXPECT_EQ(g.legend_curves, 0);
  EXPECT_EQ(g.legend_init, 1);
  EXPECT_EQ(g.legpos_x, 5);
  EXPECT_EQ(g.legpat_symbol[0], 3);
  EXPECT_EQ(s->draw.frmclr, -1);
}
