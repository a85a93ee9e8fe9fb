// The legend through the by-reference entry points: texts with hidden
// lengths, and the buffer passed on whatever its hidden length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST_F(LegendBinding, OneTextAndAnArrayOfLinesBothServeAsTheBuffer) {
  // character(len=63) :: cbuf passes 63, character(len=21) :: cbuf(3) the
  // length of one element; both are 3 x 21 bytes, here with nothing beyond.
  for (const std::size_t hidden : {std::size_t{63}, std::size_t{21}}) {
    SCOPED_TRACE(hidden);
    std::vector<char> cbuf(63, ' ');
    pens.clear();
    legini_(cbuf.data(), &kThree, &kTwentyOne, hidden);
    leglin_(cbuf.data(), "sin(x)", &kOne, hidden, 6);
    leglin_(cbuf.data(), "cos(x)", &kTwo, hidden, 6);
    leglin_(cbuf.data(), "0.3*sin(x)+0.7*cos(x)", &kThree, hidden, 21);
    EXPECT_EQ(std::string(cbuf.data(), 63),
              "sin(x)" + std::string(15, ' ') + "cos(x)" + std::string(15, ' ') +
                  "0.3*sin(x)+0.7*cos(x)");
    EXPECT_GT(nxlegn_(cbuf.data(), hidden), 0);
    s->legend.legend_curves = 3;
    legend_(cbuf.data(), &kOne, hidden);
    EXPECT_FALSE(pens.empty());
    EXPECT_EQ(messages.text(), "");
  }
}

TEST_F(LegendBinding, NullBufferIsRefusedWhateverItsHiddenLength) {
  legini_(nullptr, &kThree, &kTwentyOne, 63);
  EXPECT_EQ(s->legend.legend_init, 0);
  EXPECT_EQ(messages.text(),
            " <<<< Warning  17: Not enough store for the legend buffer in legini!\n");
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
