// The end-of-run protocol: version, date and time, page and file format,
// the numbers of vectors and warnings, and the plot or error file.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "lib/core/c_locale_print.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "lib/run/run.h"
#include "platform/win.h"
#include "velmor.h"

namespace {

constexpr int kFileNameShown = 48;

// Both the printed protocol and the message box take their texts from here, so a change of format
// reaches both.
struct ProtocolFields {
  char date[40];
  char time[40];
  char vectors[16];
  char warnings[16];
  char patch[2];
};

ProtocolFields protocol_fields(const VelState* s) {
  ProtocolFields f{};
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  std::snprintf(f.date, sizeof f.date, "%02d.%02d.%4d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
  std::snprintf(f.time, sizeof f.time, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  std::snprintf(f.vectors, sizeof f.vectors, "%10d", s->draw.vector_count);
  dsblnk(f.vectors, static_cast<int>(sizeof f.vectors));
  std::snprintf(f.warnings, sizeof f.warnings, "%8d", s->core.warning_count);
  dsblnk(f.warnings, static_cast<int>(sizeof f.warnings));
  const int plv = getplv();
  // Level 0 shows as a blank, others as capital letters: 1 gives 64 + 1 = 65, 'A', and 2 gives
  // 'B'.
  f.patch[0] = plv == 0 ? ' ' : static_cast<char>(64 + plv);
  f.patch[1] = '\0';
  return f;
}

// Prints the line of "Metafile: " or "Err-file: " with the first characters
// of a file name.
void print_file_line(std::FILE* out, const char* label, const char* name) {
  char line[80];
  // The label's 10 characters and at most 48 of the name just fill the 58-character field, so a
  // long name cannot shift the closing marks. A null name leaves the label alone.
  const int shown = name != nullptr ? static_cast<int>(strnlen(name, kFileNameShown)) : 0;
  std::snprintf(line, sizeof line, "%s%.*s", label, shown, name != nullptr ? name : "");
  std::fprintf(out, "\n <<  %-58s  <<", line);
}

void print_rule(std::FILE* out) {
  std::fputs("\n <", out);
  for (int i = 0; i < 66; ++i) std::fputc('<', out);
}

}  // namespace

// velfin adds 10 to mode when an error file is open: 0 prints an empty Metafile line, 1 names the
// plot file, 10 names the error file alone and 11 both.
void dprcol(VelState* s, int mode) {
  const CoreState& c = s->core;
  std::FILE* out = c.msg_stream;
  if (c.msg_unit == 0 || c.protocol_mode == 0 || out == nullptr) return;
  const ProtocolFields f = protocol_fields(s);
  print_rule(out);
  c_fprintf(out, "\n <<                END OF VELMOR / VERSION %4.1f %s                <<",
            static_cast<double>(getver()), f.patch);
  std::fprintf(out, "\n <<  Date    : %10s  Time    : %8s  Pageformat: %4s  <<", f.date, f.time,
               c.page_format_name);
  std::fprintf(out, "\n <<  Vectors : %-10s  Warnings: %-8s  Fileformat: %4s  <<", f.vectors,
               f.warnings, c.file_format_name);
  if (mode != 10) print_file_line(out, "Metafile: ", mode != 0 ? c.plot_file_name : nullptr);
  if (mode >= 10) print_file_line(out, "Err-file: ", c.errfil_name);
  print_rule(out);
  std::fputs("\n\n", out);
  std::fflush(out);
}

// Unlike dprcol, this does not look at protocol_mode or the message stream, and it leaves out the
// Metafile line when mode is 0.
void qqmprc(VelState* s, int mode) {
  const CoreState& c = s->core;
  const ProtocolFields f = protocol_fields(s);
  char text[1024];
  int n = c_snprintf(text, sizeof text,
                     "END OF VELMOR / VERSION %4.1f%s\n\nDate: %s\nTime: %s\n"
                     "Pageformat: %s\nVectors: %s\nWarnings: %s\nFileformat: %s",
                     static_cast<double>(getver()), f.patch, f.date, f.time, c.page_format_name,
                     f.vectors, f.warnings, c.file_format_name);
  // n counts what the full text would need, so it can exceed the buffer. The test keeps text + n
  // inside it and sizeof text - n from wrapping round; it is repeated below because this append
  // raises n too.
  if ((mode == 1 || mode == 11) && n > 0 && n < static_cast<int>(sizeof text)) {
    n += std::snprintf(text + n, sizeof text - n, "\nMetafile: %.48s", c.plot_file_name);
  }
  if (mode >= 10 && n > 0 && n < static_cast<int>(sizeof text)) {
    std::snprintf(text + n, sizeof text - n, "\nErr-file: %.48s", c.errfil_name);
  }
  velmor::win::MessageBoxA(nullptr, text, "velfin", 0);
}
