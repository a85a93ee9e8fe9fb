// Axes drawn at one pixel per plot unit, without a window, on the default
// page with the axis defaults and a character height of 36, the messages
// captured and every pen command logged.
#pragma once

#include <gtest/gtest.h>

#include "draw/pipeline_pen_log.h"
#include "lib/axes/axes.h"
#include "lib/axes/curves.h"
#include "lib/run/run.h"
#include "lib/text/text.h"
#include "support/msg_capture.h"

class AxisPenLogTest : public pipeline_test::PenLogTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PenLogTest::SetUp());
    defvar(s);
    axis_defaults(s);
    s->text.height = 36;
    s->draw.frame = 1;
    s->draw.frmclr = -1;
    s->core.msg_stream = messages.stream();
  }
  // The defaults of curves, the title and texts as well, with the stroke font
  // loaded, for cases whose labels are drawn.
  void use_text_defaults() {
    curve_title_defaults(s);
    text_defaults(s);
  }

  // The record outlives the fixture: it must not call back into it.
  void TearDown() override {
    s->draw.pen_observer = nullptr;
    s->core.level = 0;
  }

  MsgCapture messages;
};
