// The legend through the by-reference entry points: texts with hidden
// lengths, and the buffer's hidden length as the store the legend may use.
#include <gtest/gtest.h>

#include <string>

#include "legend_fixture.h"
#include "velmor.h"

using LegendBinding = LegendTest;

namespace {
const int kThree = 3, kTwentyOne = 21, kOne = 1, kTwo = 2;
}

TEST_F(LegendBinding, TextsArriveWithTheirHiddenLengths) {
  legini_(buf, &kThree, &kTwentyOne, 256);
  leglin_(buf, "sin(x)cos(x)", &kOne, 256, 6);  // texts are not terminated
  EXPECT_EQ(std::string(buf, 21), "sin(x)" + std::string(15, ' '));
  legtit_("Legende", 0);
  EXPECT_STREQ(s->legend.legend_title, "");
  EXPECT_EQ(nylegn_(buf, 256), 257);

  const int x = 2299, y = 401, colour = 256, minus = -1, zero = 0, five = 5;
  legpos_(&x, &y);
  frmclr_(&colour);
  legpat_(&zero, &five, &minus, &minus, &minus, &kTwo);
  EXPECT_EQ(s->legend.legpos_x, 2299);
  EXPECT_EQ(s->draw.frmclr, 256);
  EXPECT_EQ(s->legend.legpat_thick[1], 5);
  EXPECT_EQ(messages.text(), "");
}

TEST_F(LegendBinding, BufferShorterThanTheLegendIsNeverPassed) {
  // 3 entries of 21 characters need 63 bytes.
  buf[0] = 'k';
  legini_(buf, &kThree, &kTwentyOne, 62);
  EXPECT_EQ(buf[0], 'k');
  EXPECT_EQ(s->legend.legend_init, 0);
  legini_(buf, &kThree, &kTwentyOne, 63);
  EXPECT_EQ(s->legend.legend_init, 1);

  const std::string before(buf, sizeof buf);
  leglin_(buf, "cos(x)", &kThree, 62, 6);
  EXPECT_EQ(std::string(buf, sizeof buf), before);
  EXPECT_EQ(nxlegn_(buf, 40), 0);
  legend_(buf, &kOne, 0);
  EXPECT_TRUE(pens.empty());
  const std::string warning = " <<<< Warning  17: Not enough store for the legend buffer in ";
  EXPECT_EQ(messages.text(), warning + "legini!\n" + warning + "leglin!\n" + warning + "nxlegn!\n" +
                                 warning + "legend!\n");

  // A buffer of the right size draws.
  s->legend.legend_curves = 3;
  legend_(buf, &kOne, 63);
  EXPECT_FALSE(pens.empty());
}

TEST_F(LegendBinding, PlainEntryPointsRefuseANullBuffer) {
  legini(nullptr, 3, 21);
  EXPECT_EQ(s->legend.legend_init, 0);
  legini(buf, 3, 21);
  leglin(nullptr, "a", 1);
  leglin(buf, nullptr, 1);  // a missing text is an empty one
  EXPECT_EQ(std::string(buf, 3), "   ");
  legend(nullptr, 1);
  const std::string warning = " <<<< Warning  17: Not enough store for the legend buffer in ";
  EXPECT_EQ(messages.text(), warning + "legini!\n" + warning + "leglin!\n" + warning + "legend!\n");
}
