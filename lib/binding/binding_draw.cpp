// By-reference entry points of lines, line styles, colours and symbols.
#include "lib/binding/qqwrcp.h"
#include "velmor.h"

// Each function here turns its references into plain values and calls the routine of the same name
// without the trailing underscore, keeping no state of its own. A null number reads as 0, and a
// keyword is copied into a terminated temporary that lasts until the call returns.
void color_(const char* cname, std::size_t len) { color(RefKeyword(cname, len).text); }

void setrgb_(const double* red, const double* green, const double* blue) {
  setrgb(ref_double(red), ref_double(green), ref_double(blue));
}

void hsymbl_(const int* nhsym) { hsymbl(ref_int(nhsym)); }

void line_(const int* nx1, const int* ny1, const int* nx2, const int* ny2) {
  line(ref_int(nx1), ref_int(ny1), ref_int(nx2), ref_int(ny2));
}

void lintyp_(const int* ntyp) { lintyp(ref_int(ntyp)); }
void solid_(void) { solid(); }
void dot_(void) { dot(); }
void dash_(void) { dash(); }
void chndsh_(void) { chndsh(); }
void chndot_(void) { chndot(); }
void dashm_(void) { dashm(); }
void dotl_(void) { dotl(); }
void dashl_(void) { dashl(); }

// The pattern array is read in place, like every array of a by-reference caller.
void myline_(const int* nray, const int* n) { myline(nray, ref_int(n)); }

// RefKeyword keeps four characters at most, so a ctab of RAINBOW with len 7 reaches setvlt as
// RAIN.
void setvlt_(const char* ctab, std::size_t len) { setvlt(RefKeyword(ctab, len).text); }

int intrgb_(const double* red, const double* green, const double* blue) {
  return intrgb(ref_double(red), ref_double(green), ref_double(blue));
}

void symbol_(const int* nsym, const int* nx, const int* ny) {
  symbol(ref_int(nsym), ref_int(nx), ref_int(ny));
}
