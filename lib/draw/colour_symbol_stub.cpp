// Placeholder bodies until the owning part is written; remove each one as
// its real definition lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "velmor.h"
#include "lib/draw/colour.h"
#include "lib/draw/symbol.h"

void color(const char* cname) {}
void setrgb(double red, double green, double blue) {}
void setvlt(const char* ctab) {}
int intrgb(double red, double green, double blue) { return {}; }
void hsymbl(int nhsym) {}
void symbol(int nsym, int nx, int ny) {}
void qqsclr(VelState* s, int value) {}
void shwvlt(VelState* s) {}
void qqgrgb(const VelState* s, int value, double* red, double* green, double* blue) {}
void dsymbl(VelState* s, int n, int x, int y) {}
void gkwfa(VelState* s, int n, const double* x, const double* y, double spacing, int max_crossings, SpanRoutine span) {}
