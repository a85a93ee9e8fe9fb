// The first library call of a process and the level checks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/core/level.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "velmor.h"

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Needs a process in which no earlier call has created the record, or the first assertion fails.
// The failed level check in erase still leaves a record behind, filled with the defaults compared
// below.
TEST(Level, FirstCallAtWrongLevelCreatesTheRecordAndOnlyWarns) {
  ASSERT_EQ(qqgglb(), nullptr);
  CaptureStdout();
  erase();
  EXPECT_EQ(GetCapturedStdout(), " <<<< Warning   3: Incorrect level in erase!   (   0)\n");

  const VelState* s = qqgglb();
  ASSERT_NE(s, nullptr);
  const CoreState& c = s->core;
  EXPECT_EQ(c.level, 0);
  EXPECT_EQ(c.device, 0);
  EXPECT_STREQ(c.page_format_name, "DA4L");
  EXPECT_EQ(c.page_width, 2969.0);
  EXPECT_EQ(c.page_height, 2099.0);
  EXPECT_EQ(c.scale_factor, 1.0);
  EXPECT_EQ(c.scrmod, 4);
  EXPECT_EQ(c.screen_mode_prev, -1);
  EXPECT_EQ(c.msg_unit, 6);
  EXPECT_EQ(c.msg_stream, stdout);
  // This is pi rounded to single precision and widened to double, so a full double constant would
  // fail the exact comparison.
  EXPECT_EQ(c.pi, 3.1415927410125732);
  EXPECT_EQ(c.warning_count, 1);
}

// At level 0 the range 2 to 3 fails: jqqlev gives null, puts the message unit back from 0 to 6 and
// prints the warning.
TEST(Level, CallsBeforeVeliniAreReportedEvenWithMessagesOff) {
  VelState* s = jqqlev(0, 0, "metafl");
  ASSERT_NE(s, nullptr);
  s->core.msg_unit = 0;
  CaptureStdout();
  EXPECT_EQ(jqqlev(2, 3, "curve"), nullptr);
  EXPECT_EQ(GetCapturedStdout(), " <<<< Warning   3: Incorrect level in curve!   (   0)\n");
  EXPECT_EQ(s->core.msg_unit, 6);
}

// Unlike jqqlev, chkini returns the record after a failed check too, so a setter can go on at
// level 0. The warning disappears once the level is raised, here by writing the field directly.
TEST(Level, SetterCheckAlwaysGivesTheRecord) {
  CaptureStdout();
  VelState* first = chkini("hsymbl");
  VelState* again = chkini("titlin");
  const std::string text = GetCapturedStdout();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_EQ(text,
            " <<<< Warning   3: Incorrect level in hsymbl!   (   0)\n"
            " <<<< Warning   3: Incorrect level in titlin!   (   0)\n");
  first->core.level = 2;
  CaptureStdout();
  EXPECT_EQ(chkini("ticks"), first);
  EXPECT_EQ(GetCapturedStdout(), "");
  EXPECT_STREQ(first->core.routine_name, "ticks");
}

// The 40 characters must exceed kRoutineNameMax for the cut to show. A null name is stored as an
// empty one.
TEST(Level, RoutineNameIsCutToItsField) {
  const std::string longer(40, 'r');
  VelState* s = jqqlev(0, 3, longer.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(std::string(s->core.routine_name), std::string(kRoutineNameMax, 'r'));
  EXPECT_NE(jqqlev(0, 3, nullptr), nullptr);
  EXPECT_STREQ(s->core.routine_name, "");
}
