// Labels on contour lines.
#pragma once

#include <vector>

struct VelState;

// Draws the polyline (plot coordinates) with its level written along it
// at even distances, each label in a gap cut into the line; a line too
// short for a label is drawn without one.
void labelled_line(VelState* s, const std::vector<double>& x, const std::vector<double>& y,
                   double level);

// The text of a level: fixed-point with the decimals of the Z axis (labdec),
// or the fewest that write it, up to 4.
void level_text(const VelState* s, double level, char* text, int capacity);
