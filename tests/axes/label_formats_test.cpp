// Label texts in every format, the decimals chosen for an axis, and labels
// that differ from their neighbours whatever the step.
#include "lib/axes/label_formats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lib/axes/axes.h"
#include "lib/core/state.h"
#include "support/comma_locale.h"

namespace {

// A label as one text: the head, then "x10^" and the exponent for the
// power form ("10^" alone without a head).
std::string flat(const AxisLabel& l) {
  std::string t = l.head;
  if (l.power) t += (t.empty() ? "" : "x") + std::string("10^") + l.exponent;
  return t;
}

// The label settings for one case, an aggregate so that the tables can write just the leading
// fields: {kLabelExp, 3} keeps log false and the texts empty. With decimals at -1 the plan picks
// them from the run, as a step of 0.25 gives two.
struct Axis {
  int format = kLabelAuto;
  int decimals = -1;
  bool log = false;
  // Texts split at '|'. An empty piece is an empty label, and so is a label past the last piece:
  // "Jan|Feb||Apr" over five labels ends in "".
  const char* texts = "";
};

// Plans the whole run once, then formats each label from that plan, so the labels share one choice
// of decimals. last is an index, not a count: the result holds last + 1 texts.
std::vector<std::string> labels(const Axis& axis, double first, double step, int last) {
  // The state outlives the call, so the defaults and all three label settings are written again
  // each time; otherwise one case's format or texts would reach the next.
  static VelState s{};
  axis_defaults(&s);
  s.axes.label_format[kAxisX] = axis.format;
  s.axes.label_digits[kAxisX] = axis.decimals;
  std::snprintf(s.axes.label_texts[kAxisX], kLabelTextsMax + 1, "%s", axis.texts);
  const LabelRun run{first, step, last, axis.log};
  const LabelPlan plan = plan_labels(&s, kAxisX, run);
  std::vector<std::string> out;
  // Reused for every label, so a head, exponent or power flag left over from the previous one
  // would show up in the text.
  AxisLabel label;
  for (int i = 0; i <= last; ++i) {
    glabxy(&s, plan, run.value(i), i, kAxisX, &label);
    out.push_back(flat(label));
  }
  return out;
}

using Texts = std::vector<std::string>;

}  // namespace

TEST(LabelFormats, EachFormatWritesItsTexts) {
  const Axis automatic, log{kLabelAuto, -1, true};
  struct Case {
    const char* what;
    Axis axis;
    double first, step;
    int last;
    Texts expected;
  };
  // On a logarithmic axis first and step count decades: first -2 with step 1 starts at 10^-2, and
  // log10(2) with step 2 gives 2x10^0, then 2x10^2.
  const Case cases[] = {
      {"one decimal as ever", automatic, 0.0, 2.5, 4, {"0.0", "2.5", "5.0", "7.5", "10.0"}},
      {"the step's decimals", automatic, -1.0, 0.25, 2, {"-1.00", "-0.75", "-0.50"}},
      {"thirds", automatic, 0.0, 1.0 / 3.0, 3, {"0.00", "0.33", "0.67", "1.00"}},
      {"tiny values", automatic, 0.0, 2e-7, 5,
       {"0", "2x10^-7", "4x10^-7", "6x10^-7", "8x10^-7", "1x10^-6"}},
      {"large values", automatic, 0.0, 1e6, 3, {"0", "1x10^6", "2x10^6", "3x10^6"}},
      {"small steps far from zero", automatic, 1e6, 0.25, 2,
       {"1.00000000x10^6", "1.00000025x10^6", "1.00000050x10^6"}},
      {"fixed, no decimals", {kLabelFixed, 0}, 0.0, 1.5e6, 2, {"0", "1500000", "3000000"}},
      {"exponential", {kLabelExp}, 0.0, 2.5e-4, 2, {"0.0E+00", "2.5E-04", "5.0E-04"}},
      {"exponential, 3 decimals", {kLabelExp, 3}, 1.0, 1.0, 1, {"1.000E+00", "2.000E+00"}},
      {"powers", {kLabelPower}, 100.0, 50.0, 2, {"1.0x10^2", "1.5x10^2", "2.0x10^2"}},
      {"decades", log, -2.0, 1.0, 4, {"10^-2", "10^-1", "10^0", "10^1", "10^2"}},
      {"decades from 2", log, std::log10(2.0), 2.0, 2, {"2x10^0", "2x10^2", "2x10^4"}},
      {"decades, fixed", {kLabelFixed, -1, true}, -2.0, 1.0, 4, {"0.01", "0.1", "1", "10", "100"}},
      {"decades, exponential", {kLabelExp, -1, true}, 3.0, 1.0, 1, {"1E+03", "1E+04"}},
      {"none", {kLabelNone}, 0.0, 1.0, 1, {"", ""}},
      {"the caller's", {kLabelText, -1, false, "Jan|Feb||Apr"}, 0.0, 1.0, 4,
       {"Jan", "Feb", "", "Apr", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(labels(c.axis, c.first, c.step, c.last), c.expected) << c.what;
  }
}

TEST(LabelFormats, NeighbouringLabelsDifferForAnyStep) {
  const double steps[] = {1e-12, 3e-7, 7e-5, 0.001, 0.3, 1.0 / 7.0, 2.0, 125.0, 4.5e8, 1e15};
  const double firsts[] = {0.0, -3.3e-5, 17.0, 1e6, -2.5e9};
  // The formats for no labels and for the caller's texts are left out, since their neighbours may
  // well be equal.
  for (const int format : {kLabelAuto, kLabelFixed, kLabelExp, kLabelPower}) {
    for (const double step : steps) {
      for (const double first : firsts) {
        // Steps below the precision of a double at the first label give
        // equal values, which no text can tell apart.
        if (step < 1e-15 * std::fabs(first)) continue;
        // Decimals stay at -1, so telling the labels apart rests on the plan. At first 1e6 and
        // step 0.25 that takes eight decimals in the power form.
        const Texts t = labels(Axis{format}, first, step, 6);
        for (std::size_t i = 1; i < t.size(); ++i) {
          EXPECT_NE(t[i], t[i - 1]) << "format " << format << " first " << first << " step "
                                    << step;
        }
      }
    }
  }
}

TEST(LabelFormats, KeepTheirDecimalPointUnderACommaLocale) {
  VELMOR_SKIP_WITHOUT_COMMA_LOCALE();
  EXPECT_EQ(labels({}, -1.0, 0.75, 2), (Texts{"-1.00", "-0.25", "0.50"}));
  EXPECT_EQ(labels({}, 1e6, 0.25, 1), (Texts{"1.00000000x10^6", "1.00000025x10^6"}));
  EXPECT_EQ(labels({kLabelExp}, 0.0, 2.5e-4, 1), (Texts{"0.0E+00", "2.5E-04"}));
  EXPECT_EQ(labels({kLabelPower}, 100.0, 50.0, 1), (Texts{"1.0x10^2", "1.5x10^2"}));
  // -0.04 rounds to zero at one decimal and must lose its sign. Decimals set by the caller are
  // kept even though both labels then read alike.
  EXPECT_EQ(labels({kLabelFixed, 1}, -0.04, 0.04, 1), (Texts{"0.0", "0.0"}));
}
