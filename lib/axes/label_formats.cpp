// Label texts in the chosen format, and the number of decimals that writes
// every label of an axis exactly or, failing that, keeps neighbours apart.
#include "lib/axes/label_formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lib/core/c_locale_print.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"

namespace {

constexpr int kMaxDecimals = 20;
constexpr int kMaxMantissaDecimals = 16;

// Fixed-point labels suit values of these magnitudes; beyond them the
// automatic format writes powers of ten.
constexpr double kFixedSmallest = 1e-3;
constexpr double kFixedLargest = 1e6;

int ceil_decimals(double step) {
  const double d = std::ceil(-std::log10(std::fabs(step)));
  return static_cast<int>(std::clamp(d, -400.0, 400.0));
}

// 10^t, as std::pow gives it; the whole powers that labels take most often
// come from a table of its results, made once.
double power_of_ten(double t) {
  constexpr int kLowest = -400, kHighest = 400;
  static const std::array<double, kHighest - kLowest + 1> powers = [] {
    std::array<double, kHighest - kLowest + 1> p{};
    for (int e = kLowest; e <= kHighest; ++e) p[e - kLowest] = std::pow(10.0, e);
    return p;
  }();
  if (t >= kLowest && t <= kHighest && t == std::floor(t))
    return powers[static_cast<std::size_t>(static_cast<int>(t) - kLowest)];
  return std::pow(10.0, t);
}

int exponent_of(double v) {
  return static_cast<int>(std::floor(std::log10(std::fabs(v)) + 1e-12));
}

double largest_magnitude(const LabelRun& run) {
  double m = 0.0;
  if (run.last < 0) return m;
  m = std::max(std::fabs(run.value(0)), std::fabs(run.value(run.last)));
  return std::isfinite(m) ? m : 0.0;
}

bool fixed_suits(const LabelRun& run) {
  const double m = largest_magnitude(run);
  return m == 0.0 || (m >= kFixedSmallest && m < kFixedLargest);
}

// At least one decimal, as labels have always carried; more when the first
// label or the step needs them; never more than keep neighbours apart.
int fixed_decimals(const LabelRun& run) {
  const int limit = std::clamp(ceil_decimals(run.step) + 1, 1, kMaxDecimals);
  const int d = std::max(exact_decimals(run.first, limit), exact_decimals(run.step, limit));
  return std::max(d, 1);
}

// Decimals of the mantissas: the fewest that write every label exactly, at
// most as many as resolve the step at the largest label.
int mantissa_decimals(const LabelRun& run) {
  int limit = kMaxMantissaDecimals;
  if (!run.log) {
    const double m = largest_magnitude(run);
    if (m == 0.0) return 0;
    limit = std::clamp(exponent_of(m) - exponent_of(run.step) + 1, 0, kMaxMantissaDecimals);
  }
  // A label first + i step carries the rounding of its sum, a few units in
  // the last place of its terms; a power of ten that of its exponent.
  const double sum = std::fabs(run.first) + run.last * std::fabs(run.step);
  const double residue = run.log ? 0.0 : std::min(4e-16 * sum, 1e-3 * std::fabs(run.step));
  const double relative = run.log ? 1e-12 : 0.0;
  int d = 0;
  for (int i = 0; i <= run.last && d < limit; ++i) {
    const double v = run.value(i);
    if (v == 0.0 || !std::isfinite(v)) continue;
    const double power = power_of_ten(exponent_of(v));
    const double mantissa = v / power;
    d = std::max(d, exact_decimals(mantissa, limit, residue / power + relative * mantissa));
  }
  return d;
}

// fcha's text without the blank it leaves for a point when there are no
// decimals.
void fixed_text(double v, int decimals, char (&out)[kLabelTextMax + 1]) {
  fcha(v, decimals, out, sizeof out);
  const std::size_t blanks = std::strspn(out, " ");
  if (blanks > 0) std::memmove(out, out + blanks, std::strlen(out + blanks) + 1);
}

// Field index of the caller's texts; empty beyond the last one.
void caller_text(const char* texts, int index, char* out, int capacity) {
  const char* p = texts;
  for (int i = 0; i < index && p != nullptr; ++i) {
    p = std::strchr(p, kLabelTextEnd);
    if (p != nullptr) ++p;
  }
  out[0] = '\0';
  if (p == nullptr) return;
  const char* end = std::strchr(p, kLabelTextEnd);
  const std::size_t n = end != nullptr ? static_cast<std::size_t>(end - p) : std::strlen(p);
  const std::size_t stored = std::min(n, static_cast<std::size_t>(capacity - 1));
  std::memcpy(out, p, stored);
  out[stored] = '\0';
}

// 1.25 x 10^3 from "1.25e+03"; a log axis writes the mantissa 1 not at all.
void power_label(const LabelPlan& plan, double value, AxisLabel* label) {
  if (value == 0.0 || !std::isfinite(value)) {
    fixed_text(value, 0, label->head);
    return;
  }
  char text[64];
  long exponent = 0;
  if (plan.decimals <= 0) {
    // A whole mantissa, as every decade has: no need for the C library's
    // conversion, which costs more than drawing the label.
    int e = exponent_of(value);
    double m = std::nearbyint(value / power_of_ten(e));
    if (std::fabs(m) >= 10.0) {
      m /= 10.0;
      ++e;
    }
    *std::to_chars(text, text + sizeof text - 1, static_cast<long>(m)).ptr = '\0';
    exponent = e;
  } else {
    c_snprintf(text, sizeof text, "%.*e", plan.decimals, value);
    char* e = std::strchr(text, 'e');
    if (e == nullptr) return;
    *e = '\0';
    exponent = std::strtol(e + 1, nullptr, 10);
  }
  const bool bare = plan.log && std::strcmp(text, "1") == 0;
  qqcopy(label->head, bare ? "" : text, kLabelTextMax);
  char* end = label->exponent + sizeof label->exponent - 1;
  *std::to_chars(label->exponent, end, exponent).ptr = '\0';
  label->power = true;
}

}  // namespace

double LabelRun::value(int i) const {
  const double t = i * step + first;
  if (log) return power_of_ten(t);
  // A sum that should be zero comes out as a rounding residue.
  return std::fabs(t) < 1e-9 * std::fabs(step) ? 0.0 : t;
}

int exact_decimals(double v, int limit, double slack) {
  if (!std::isfinite(v)) return std::max(limit, 0);
  double scale = 1.0;
  for (int d = 0; d < limit; ++d, scale *= 10.0) {
    const double scaled = v * scale;
    // Exact to the precision of a double, and to the slack of the sum that
    // made the value.
    const double tolerance = 1e-15 * std::fabs(scaled) + slack * scale;
    if (std::fabs(scaled - std::nearbyint(scaled)) <= tolerance) return d;
  }
  return std::max(limit, 0);
}

LabelPlan plan_labels(const VelState* s, int axis, const LabelRun& run) {
  const AxesState& a = s->axes;
  int format = a.label_format[axis];
  if (format == kLabelNone || format == kLabelText) return {format, 0, run.log};
  if (format == kLabelAuto) format = !run.log && fixed_suits(run) ? kLabelFixed : kLabelPower;
  const int wanted = a.label_digits[axis];
  if (wanted >= 0) return {format, wanted, run.log};
  if (format == kLabelFixed) return {format, run.log ? -1 : fixed_decimals(run), run.log};
  return {format, mantissa_decimals(run), run.log};
}

void glabxy(const VelState* s, const LabelPlan& plan, double value, int index, int axis,
            AxisLabel* label) {
  label->head[0] = '\0';
  label->power = false;
  label->exponent[0] = '\0';
  switch (plan.format) {
    case kLabelText:
      caller_text(s->axes.label_texts[axis], index, label->head, sizeof label->head);
      break;
    case kLabelFixed: {
      const int d = plan.decimals >= 0 ? plan.decimals : exact_decimals(value, kMaxDecimals);
      fixed_text(value, d, label->head);
      break;
    }
    case kLabelExp:
      c_snprintf(label->head, sizeof label->head, "%.*E", std::max(plan.decimals, 0), value);
      break;
    case kLabelPower:
      power_label(plan, value, label);
      break;
    default:
      break;
  }
}
