// Thinning the labels of an axis seen nearly end-on: in the picture its
// labels lie close together, and drawn all they pile on each other.
#include <cstddef>

#include "lib/threed/label_boxes.h"

namespace {

// Whether a kept label comes too close to one of the two kept before it;
// along an edge the labels lie in order, so nearer ones are met first.
bool parted(const LabelBoxes& boxes, const std::vector<std::size_t>& kept, double gap) {
  for (std::size_t i = 1; i < kept.size(); ++i) {
    for (std::size_t back = 1; back <= 2 && back <= i; ++back) {
      if (boxes_meet(boxes[kept[i]], boxes[kept[i - back]], gap)) return false;
    }
  }
  return true;
}

// Every stride-th label from the first, and the last: in place of the
// kept one before it when those two meet.
void take_stride(const LabelBoxes& boxes, std::size_t stride, double gap,
                 std::vector<std::size_t>* kept) {
  kept->clear();
  const std::size_t last = boxes.size() - 1;
  for (std::size_t i = 0; i <= last; i += stride) kept->push_back(i);
  if (kept->back() == last) return;
  if (kept->size() > 1 && boxes_meet(boxes[kept->back()], boxes[last], gap)) kept->pop_back();
  kept->push_back(last);
}

}  // namespace

bool boxes_meet(const LabelBox& a, const LabelBox& b, double gap) {
  return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

void thin_labels(const LabelBoxes& boxes, double gap, std::vector<char>* keep) {
  keep->assign(boxes.size(), 1);
  if (boxes.size() < 2) return;
  std::vector<std::size_t> kept;
  std::size_t stride = 1;
  for (; stride < boxes.size(); ++stride) {
    take_stride(boxes, stride, gap, &kept);
    if (parted(boxes, kept, gap)) break;
  }
  // Even the first and the last alone meet: the first stays.
  if (stride == boxes.size()) kept.assign(1, 0);
  keep->assign(boxes.size(), 0);
  for (const std::size_t i : kept) (*keep)[i] = 1;
}
