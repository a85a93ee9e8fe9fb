// The places of axis labels and names on the page, and the thinning of the
// labels of an axis whose edge the eye sees nearly end-on.
#pragma once

#include <vector>

// A text's place on the page, [x0, x1] x [y0, y1] in plot units.
struct LabelBox {
  double x0, y0, x1, y1;
};

using LabelBoxes = std::vector<LabelBox>;

// Whether two boxes come closer than gap.
bool boxes_meet(const LabelBox& a, const LabelBox& b, double gap);

// The labels to keep of those at boxes, in their order along the axis: no
// two kept ones come closer than gap. The first and the last stay where
// they can; those between are kept at the smallest regular stride that
// parts them. keep gets one entry per box.
void thin_labels(const LabelBoxes& boxes, double gap, std::vector<char>* keep);
