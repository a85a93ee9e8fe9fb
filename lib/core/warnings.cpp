// The numbered warnings: their texts and the routines that count and print
// them on the message stream.
#include <cstdio>

#include "lib/core/errmes.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"

namespace {

// Tied to the list below: an extra text without a larger size does not compile, while a larger
// size without a text leaves a null entry that errmes would return.
constexpr int kTableSize = 58;

// The position is the warning number less one, so warning 2 is the second text. Inserting or
// reordering entries would change what existing calls such as warnin(s, 2) print; new texts belong
// at the end.
constexpr const char* kWarningTexts[kTableSize] = {
    "Negative parameter",
    "Incorrect parameter",
    "Incorrect level",
    "X coordinate out of page",
    "Y coordinate out of page",
    "Same tick number as in a call before",
    "First radius greater than second radius",
    "Start angle greater/equal end angle",
    "Step equal zero",
    "Begin and end of scaling are equal",
    "Axis length < 2",
    "Startlabel out of scaling",
    "Linear scaling must be used",
    "Linear interpolation must be used",
    "No call to legini before",
    "Too long string for legend line",
    "Not enough store for the legend buffer",
    "Incorrect character after the eushft operator",
    "The basealphabet cannot be used",
    "No metafile",
    "The routine must be called after velfin",
    "The metafile is deleted before",
    "Non positive minimum for log scaling (set to 0.1)",
    "Non positive maximum for log scaling (set to 1.0)",
    "Minimum equal maximum (added -1 and +1)",
    "Too many intersections",
    "Non positive values for log scaling",
    "Number of bars unequal number of main ticks",
    "Sum of data is zero",
    "Incorrect number of points",
    "Incorrect number of points for spline interpolation",
    "No increasing x coordinates for spline interpolation",
    "Incorrect viewpoint",
    "No call to grfini before",
    "Confusion of graf3d and graf3",
    "File error",
    "Incorrect filename",
    "Singular matrix",
    "Too many pages for CGM file (max. length 327 cm)",
    "File format and output device are incompatible",
    "Incorrect device for HPGL file",
    "More legend lines than calls to curve",
    "Instruction code: incorrect parameter",
    "Instruction code: incorrect tabulator index",
    "Instruction code: no integer value",
    "Instruction code: unknown command",
    "Blanking buffer overflow",
    "No call to psfont",
    "Fileformat is not PostScript",
    "Incorrect sign for step",
    "Non positive parameter",
    "Hiddenline overflow",
    "Not enough memory",
    "No call to imgfin",
    "No call to imgini",
    "Incorrect file format",
    "Control characters must be different",
    "Array is out of screen",
};

// Passing null to a %s conversion is undefined, so a null text is printed as an empty one.
const char* safe(const char* text) { return text != nullptr ? text : ""; }

// Counts the warning; returns the stream to print on, or null when the
// warning is only counted.
std::FILE* count_and_target(VelState* s) {
  if (s == nullptr) return nullptr;
  // Counted before the output settings are looked at, so suppressed warnings are in the total too.
  ++s->core.warning_count;
  if (s->core.msg_unit == 0 || s->core.warnings_on != 1) return nullptr;
  // Must run before msg_stream is read, as it may change the record. The stream can still be null
  // afterwards, which callers treat like a suppressed warning.
  qqerrfil(s);
  return s->core.msg_stream;
}

// Only standard output is flushed after each warning, so that the line appears at once; other
// streams keep their own buffering.
void finish_line(std::FILE* out) {
  if (out == stdout) std::fflush(out);
}

}  // namespace

// Numbers 1 to 58 come from the table, and 101 upwards share the one text stored by qqserr. The
// rest, such as 59 to 100, give a single blank, as does 101 upwards without a record, so the
// result can go straight into a %s conversion. A text from the record changes with the next qqserr
// call.
const char* errmes(const VelState* s, int number) {
  if (number >= 1 && number <= kTableSize) return kWarningTexts[number - 1];
  if (number >= 101 && s != nullptr) return s->core.user_errtext;
  return " ";
}

void warnin(VelState* s, int number) {
  std::FILE* out = count_and_target(s);
  if (out == nullptr) return;
  std::fprintf(out, " <<<< Warning %3d: %s in %s!\n", number, errmes(s, number),
               s->core.routine_name);
  finish_line(out);
}

// Like warnin, with the offending value added in a field of at least four places: 7 is shown as "(
// 7)".
void warni1(VelState* s, int number, int value) {
  std::FILE* out = count_and_target(s);
  if (out == nullptr) return;
  std::fprintf(out, " <<<< Warning %3d: %s in %s!   (%4d)\n", number, errmes(s, number),
               s->core.routine_name, value);
  finish_line(out);
}

void warnc1(VelState* s, int number, const char* text) {
  std::FILE* out = count_and_target(s);
  if (out == nullptr) return;
  std::fprintf(out, " <<<< Warning %3d: %s in %s!   (%s)\n", number, errmes(s, number),
               s->core.routine_name, safe(text));
  finish_line(out);
}

// Takes the text from the caller instead of errmes, so the number is only printed and need not be
// in the table. Counting and suppression are the same as for the numbered warnings.
void qqerror(VelState* s, int number, const char* own_text) {
  std::FILE* out = count_and_target(s);
  if (out == nullptr) return;
  std::fprintf(out, " <<<< Warning %3d: %s in %s!\n", number, safe(own_text),
               s->core.routine_name);
  finish_line(out);
}

// Prints and counts nothing; the text waits in the record until errmes is asked for a number from
// 101 upwards. It is cut to kUserErrTextMax characters, the buffer needs one more for the ending
// zero, and a null text clears it.
void qqserr(VelState* s, const char* text) {
  if (s == nullptr) return;
  qqcopy(s->core.user_errtext, text, kUserErrTextMax);
}
