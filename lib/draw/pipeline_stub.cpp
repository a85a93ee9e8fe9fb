// Placeholder bodies until the owning part is written; remove each one as
// its real definition lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "velmor.h"
#include "lib/draw/line.h"
#include "lib/draw/clip.h"
#include "lib/draw/linestyle.h"

void line(int nx1, int ny1, int nx2, int ny2) {}
void lintyp(int ntyp) {}
void solid(void) {}
void dot(void) {}
void dash(void) {}
void chndsh(void) {}
void chndot(void) {}
void dashm(void) {}
void dotl(void) {}
void dashl(void) {}
void myline(const int* nray, int n) {}
void strtqq(VelState* s, double x, double y) {}
void connqq(VelState* s, double x, double y) {}
void lineqq(VelState* s, int x1, int y1, int x2, int y2) {}
void qqmove(VelState* s, double x, double y) {}
void qqdraw(VelState* s, double x, double y) {}
void xline(VelState* s, const double x[2], const double y[2]) {}
void qqstrk(VelState* s) {}
void xjdraw(VelState* s, double x, double y, int pen) {}
void xjpoly(VelState* s, const double* x, const double* y, int n) {}
void dframe(VelState* s, int x, int y, int w, int h, int thickness, double angle) {}
void dbox(VelState* s, double x1, double y1, double x2, double y2, int colour) {}
// Empty braces value-initialise the result, so this gives 0.0 for any direction; the other stubs
// that return a value likewise give zero.
double qqatan(double y, double x) { return {}; }
int jqqclp(const VelState* s, double x, double y) { return {}; }
// rx and ry are not written, so a caller that reads them afterwards finds its own earlier values.
int chkval(double x, double y, int* rx, int* ry, int xmin, int ymin, int xmax, int ymax) { return {}; }
double xcut(double x1, double y1, double x2, double y2, double yc) { return {}; }
double ycut(double x1, double y1, double x2, double y2, double xc) { return {}; }
void clip2d(VelState* s, double x1, double y1, double x2, double y2) {}
void inityp(VelState* s) {}
