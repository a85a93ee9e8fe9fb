// Line types, user patterns and the walk of the pattern along lines.
#include <string>
#include <vector>

#include "lib/core/state.h"
#include "support/msg_capture.h"
#include "tests/draw/pipeline_pen_log.h"
#include "velmor.h"

namespace pipeline_test {
namespace {

// Adds a capture of the message stream to the pen log fixture, so that tests can check warning
// texts as well as pen commands. The setters such as dash() take no state argument; their effect
// is read back from s.
class LineStyle : public PenLogTest {
 protected:
  void SetUp() override {
    // The base SetUp has to run first, because it sets s, which is dereferenced next.
    PenLogTest::SetUp();
    s->core.msg_stream = out.stream();
  }
  std::vector<int> pattern() const {
    return {s->draw.pattern, s->draw.pattern + s->draw.pattern_len};
  }
  MsgCapture out;
};

// The line from 0 to 25 ends 5 units into its second dash, so the line from 100 first draws the 5
// left over, then skips to 115. With three elements, dash and gap change places on each repeat: 10
// drawn, 5 skipped, 3 drawn, 10 skipped, 5 drawn, 3 skipped, which makes a period of 36 units.
TEST_F(LineStyle, PatternPhaseCarriesAcrossSegmentsAndLines) {
  const struct {
    const char* name;
    std::vector<int> pattern;
    std::vector<std::vector<std::pair<double, double>>> lines;
    const char* drawn;
  } cases[] = {
      {"dash over two lines", {10, 10}, {{{0, 0}, {25, 0}}, {{100, 0}, {130, 0}}},
       "0-10 20-25 100-105 115-125"},
      {"segments shorter than an element", {10, 10},
       {{{0, 0}, {3, 0}, {6, 0}, {9, 0}, {12, 0}, {15, 0}, {18, 0}, {21, 0}, {24, 0}, {27, 0},
         {30, 0}, {33, 0}}},
       "0-10 20-30"},
      {"odd pattern swaps roles", {10, 5, 3}, {{{0, 0}, {46, 0}}}, "0-10 15-18 28-33 36-46"},
  };
  for (const auto& c : cases) {
    log.clear();
    // Setting a pattern also restarts it, so no case inherits the phase of the one before.
    set_pattern(c.pattern);
    for (const auto& line : c.lines) polyline(line);
    EXPECT_EQ(drawn_along_x(), c.drawn) << c.name;
  }
}

TEST_F(LineStyle, DashCommandsOfTwoLines) {
  dash();
  polyline({{0, 0}, {25, 0}});
  polyline({{0, 10}, {30, 10}});
  EXPECT_EQ(commands(), "M0,0 D10,0 M20,0 D25,0 M0,10 D5,10 M15,10 D25,10 M30,10");
  // The last piece, from 25 to 30, used 5 units of a 10-unit gap, so 5 remain.
  EXPECT_EQ(s->draw.pattern_rest, 5);
  EXPECT_EQ(s->draw.pattern_gap, 1);
}

// A dashed line to a point far off the page ends at once, draws the same
// dashes as a short line where it is visible, and leaves the phase where
// walking the whole length would have left it.
TEST_F(LineStyle, VeryLongDashedSegmentIsWalkedOnlyWhereVisible) {
  set_clip(0, 0, 100, 100);
  set_pattern({10, 10});
  // The start lies 2e6 units left of x = 0, a whole number of 20-unit periods, so a dash begins
  // exactly at 0. The one that begins at 100 is cut to a single point by the window edge. The full
  // length of 4e6 + 5 ends 5 units into a dash.
  polyline({{-2e6, 50}, {2e6 + 5, 50}});
  EXPECT_EQ(drawn_along_x(), "0-10 20-30 40-50 60-70 80-90 100-100");
  EXPECT_NEAR(s->draw.pattern_rest, 5.0, 1e-6);
  EXPECT_EQ(s->draw.pattern_gap, 0);
  EXPECT_EQ(s->draw.pattern_index, 1);

  log.clear();
  polyline({{50, 20}, {1e300, 20}, {50, 30}});
  qqstrk(s);
  for (const Pen& p : log) {
    EXPECT_TRUE(p.x >= 0 && p.x <= 100 && p.y >= 0 && p.y <= 100) << p.x << "," << p.y;
  }
}

TEST_F(LineStyle, LineTypesSelectTheirPatternsAndRestartIt) {
  const struct {
    void (*setter)();
    int number;
    std::vector<int> elements;
  } cases[] = {
      {solid, 0, {1}},      {dot, 1, {1, 10}},   {dash, 2, {10, 10}},
      {chndsh, 3, {30, 15, 10, 15}}, {chndot, 4, {1, 15, 15, 15}}, {dashm, 5, {20, 15}},
      {dotl, 6, {1, 20}},   {dashl, 7, {30, 20}},
  };
  for (const auto& c : cases) {
    for (int by_number = 0; by_number < 2; ++by_number) {
      // Values that no fresh pattern has, so that a setter which forgets to restart the phase is
      // noticed.
      s->draw.pattern_index = 2;
      s->draw.pattern_gap = 1;
      s->draw.pattern_rest = 0.5;
      by_number ? lintyp(c.number) : c.setter();
      EXPECT_EQ(pattern(), c.elements) << c.number;
      EXPECT_EQ(s->draw.line_type, c.number);
      EXPECT_EQ(s->draw.pattern_index, 1);
      EXPECT_EQ(s->draw.pattern_gap, 0);
      EXPECT_EQ(s->draw.pattern_rest, c.elements[0]);
    }
  }
  EXPECT_EQ(out.text(), "");

  // Lengths follow the scale factor and never drop below 1.
  s->core.scale_factor = 4.0;
  dot();
  // Lengths are divided by the factor: 1 / 4 is raised to 1, and 10 / 4 = 2.5 becomes 3.
  EXPECT_EQ(pattern(), (std::vector<int>{1, 3}));
}

TEST_F(LineStyle, BadPatternsWarnOnceAndChangeNothing) {
  dash();
  // A restart would put 10 here, so finding 3 at the end shows that the rejected calls left the
  // phase alone too.
  s->draw.pattern_rest = 3;
  const int eleven[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  const int with_zero[3] = {5, 0, 5};
  const struct {
    void (*call)(const int*);
    const char* warning;
  } cases[] = {
      {[](const int* p) { myline(p, 11); }, "Incorrect parameter in myline!   (  11)"},
      {[](const int*) { myline(nullptr, 0); }, "Incorrect parameter in myline!   (   0)"},
      {[](const int*) { myline(nullptr, 2); }, "Incorrect parameter in myline!\n"},
      {[](const int*) { lintyp(8); }, "Incorrect parameter in lintyp!   (   8)"},
      {[](const int*) { lintyp(-1); }, "Incorrect parameter in lintyp!   (  -1)"},
  };
  for (const auto& c : cases) {
    const int before = s->core.warning_count;
    c.call(eleven);
    EXPECT_EQ(s->core.warning_count, before + 1) << c.warning;
    EXPECT_NE(out.text().find(c.warning), std::string::npos) << out.text();
  }
  const int before = s->core.warning_count;
  myline(with_zero, 3);
  EXPECT_EQ(s->core.warning_count, before + 1);
  EXPECT_NE(out.text().find("Incorrect parameter in myline!   (   0)"), std::string::npos);

  EXPECT_EQ(pattern(), (std::vector<int>{10, 10}));
  EXPECT_EQ(s->draw.line_type, 2);
  EXPECT_EQ(s->draw.pattern_rest, 3);
}

// The pattern stays the fixture's solid {1}; at level 1 the same call would give {10, 10}.
TEST_F(LineStyle, LevelZeroLintypDoesNothing) {
  s->core.level = 0;
  lintyp(2);
  EXPECT_EQ(pattern(), (std::vector<int>{1}));
  EXPECT_NE(out.text().find("Warning   3"), std::string::npos) << out.text();
}

}  // namespace
}  // namespace pipeline_test
