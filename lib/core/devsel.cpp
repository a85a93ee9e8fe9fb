// Level-0 choices for the next velini: output device, window geometry,
// screen mode and window store mode.
#include <algorithm>
#include <cstring>

#include "lib/core/errmes.h"
#include "lib/core/level.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"
#include "velmor.h"

namespace {

struct DeviceKeyword {
  const char* key;  // upper case, blank-padded to four characters
  int code;
};

constexpr DeviceKeyword kDevices[] = {
    {"GKSL", 201}, {"CGM ", 211}, {"KYOC", 301}, {"HPGL", 401}, {"HPA4", 402},
    {"HPA3", 403}, {"HPA2", 404}, {"HPA1", 405}, {"TEKT", 151}, {"VT34", 103},
    {"LN03", 161}, {"POST", 501}, {"PSCL", 502}, {"XWIN", 72},  {"XWI1", 72},
    {"XWI2", 73},  {"XWI3", 74},  {"XWI4", 75},  {"XWI5", 76},  {"XWI6", 77},
    {"XWI7", 78},  {"XWI8", 79},  {"XWND", 80},  {"CONS", 101}, {"TIFF", 601},
    {"IMAG", 602}, {"VIRT", 603}, {"PNG ", 604}, {"PPM ", 605}, {"BMP ", 606},
    {"GIF ", 607}, {"JAVA", 701}, {"WMF ", 221}, {"PDF ", 511}, {"EPS ", 503},
    {"PS  ", 504}, {"SVG ", 801},
};

// "MET1" to "MET9" all select the full-screen window.
bool met_keyword(const char key[5]) {
  return std::strcmp(key, "MET1") >= 0 && std::strcmp(key, "MET9") <= 0;
}

// Returns 0 after warning 2 for an unknown keyword; no table entry has code 0, so metafl can take
// it as failure. MET keywords are tested first because the table does not hold them.
int device_code(VelState* s, const char* keyword) {
  char key[5];
  qqkey(keyword, key);
  if (met_keyword(key)) return 80;
  for (const DeviceKeyword& d : kDevices) {
    // The whole key must match, blanks included, which is why short names such as "PS  " are
    // padded in the table.
    if (std::strcmp(d.key, key) == 0) return d.code;
  }
  warnc1(s, 2, keyword != nullptr ? keyword : "");
  return 0;
}

}  // namespace

void metafl(const char* cdev) {
  VelState* s = jqqlev(0, 0, "metafl");
  if (s == nullptr) return;
  const int code = device_code(s, cdev);
  // An unknown keyword leaves the earlier device and its name in place.
  if (code == 0) return;
  CoreState& c = s->core;
  // CONS has code 101 in the table but is stored as 80, the same device as XWND. The format name
  // still keeps the keyword as given, in upper case.
  c.device = code == 101 ? 80 : code;
  qqcopy(c.file_format_name, cdev, 4);
  upstr(c.file_format_name);
  c.metafl_called = 1;
}

void window(int nx, int ny, int nw, int nh) {
  // Accepted at levels 0 to 3, while the other routines here need level 0.
  VelState* s = jqqlev(0, 3, "window");
  if (s == nullptr) return;
  if (nx < 0 || ny < 0) {
    // The smaller value is the one reported, so a position of (-5, 10) gives -5. Zero is valid for
    // a position but not for a size.
    warni1(s, 2, std::min(nx, ny));
    return;
  }
  if (nw <= 0 || nh <= 0) {
    warni1(s, 2, std::min(nw, nh));
    return;
  }
  CoreState& c = s->core;
  c.window_args[0] = nx;
  c.window_args[1] = ny;
  c.window_args[2] = nw;
  c.window_args[3] = nh;
  // Mode 1 marks position and size as both given; a later winsiz then replaces only the size and
  // keeps this mode.
  c.win_mode = 1;
}

void scrmod(const char* cmode) {
  VelState* s = jqqlev(0, 0, "scrmod");
  if (s == nullptr) return;
  // ERASE, NOERASE, REVERSE, NOREVERSE (the same as ERASE), AUTO
  constexpr int kModes[] = {0, 1, 2, 0, 4};
  const int i = jqqind(s, "ERAS+NOER+REVE+NORE+AUTO", 5, cmode);
  // The keyword index is translated through kModes, not stored directly: NORE is the fourth item
  // and gives 0, AUTO is the fifth and gives 4.
  if (i != 0) s->core.scrmod = static_cast<std::uint8_t>(kModes[i - 1]);
}

void x11mod(const char* cmode) {
  VelState* s = jqqlev(0, 0, "x11mod");
  if (s == nullptr) return;
  const int i = jqqind(s, "STOR+NOST+AUTO+PIXM", 4, cmode);
  // Here the list order is the stored value: STOR is 0 and PIXM is 3, so reordering the list would
  // change the setting.
  if (i != 0) s->core.x11mod = i - 1;
}
