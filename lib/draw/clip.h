// Clipping against the clipping window, in double precision plot units.
#pragma once

#include <vector>

struct VelState;

// The clipping window with its tolerance, for testing many points in a row.
struct ClipBox {
  double xmin, ymin, xmax, ymax;
  // Written as "not outside", so that it answers exactly as jqqclp.
  bool contains(double x, double y) const {
    return !(x < xmin || x > xmax || y < ymin || y > ymax);
  }
  // Inside and a number: false for NaN, which contains lets in.
  bool holds(double x, double y) const {
    return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
  }
};
ClipBox clip_box(const VelState* s);

int jqqclp(const VelState* s, double x, double y);
int chkval(double x, double y, int* rx, int* ry, int xmin, int ymin, int xmax, int ymax);
double xcut(double x1, double y1, double x2, double y2, double yc);
double ycut(double x1, double y1, double x2, double y2, double xc);
void clip2d(VelState* s, double x1, double y1, double x2, double y2);

// Cuts the polygon (px[i], py[i]) to the clipping window, without its
// tolerance; a polygon wholly inside stays as it is, one wholly outside
// is left with no vertices.
// Polygons of kRoomVertices vertices or more are cut in the record's
// polygon room.
void clip_polygon(VelState* s, std::vector<double>& px, std::vector<double>& py);
