// Contour lines of one level, traced from cell to cell so that each line
// is one polyline. Edges are numbered: the horizontal edge from (i, j) to
// (i + 1, j) is j (nx - 1) + i, the vertical edge from (i, j) to (i, j + 1)
// comes after all of them at j nx + i. The sides of a cell are 0 below,
// 1 right, 2 above, 3 left.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lib/contour/contour.h"
#include "lib/core/interpolate.h"

namespace {

class Tracer {
 public:
  Tracer(const Grid& g, double level, EdgeMarks& marks)
      : g_(g), level_(level), horizontal_(static_cast<std::int64_t>(g.nx - 1) * g.ny), marks_(marks) {}

  // Every edge the level crosses starts a line unless a line passed it
  // already.
  std::vector<Polyline> run(const std::vector<std::int64_t>& crossed_edges) {
    std::vector<Polyline> lines;
    for (std::int64_t e : crossed_edges) start_at(e, lines);
    return lines;
  }

 private:
  void start_at(std::int64_t e, std::vector<Polyline>& lines) {
    if (marks_.marked(e) || !crossed(e)) return;
    lines.push_back(line_through(e));
  }

  struct Cell {
    int i, j;
  };

  bool high(int i, int j) const { return g_.at(i, j) >= level_; }

  // The two grid points of an edge.
  void ends(std::int64_t e, int* i0, int* j0, int* i1, int* j1) const {
    if (e < horizontal_) {
      *j0 = *j1 = static_cast<int>(e / (g_.nx - 1));
      *i0 = static_cast<int>(e % (g_.nx - 1));
      *i1 = *i0 + 1;
    } else {
      const std::int64_t v = e - horizontal_;
      *i0 = *i1 = static_cast<int>(v % g_.nx);
      *j0 = static_cast<int>(v / g_.nx);
      *j1 = *j0 + 1;
    }
  }

  bool crossed(std::int64_t e) const {
    int i0, j0, i1, j1;
    ends(e, &i0, &j0, &i1, &j1);
    const double a = g_.at(i0, j0), b = g_.at(i1, j1);
    return std::isfinite(a) && std::isfinite(b) && (a >= level_) != (b >= level_);
  }

  void add_point(Polyline& p, std::int64_t e) const {
    int i0, j0, i1, j1;
    ends(e, &i0, &j0, &i1, &j1);
    const double a = g_.at(i0, j0), b = g_.at(i1, j1);
    const double t = fraction_between(level_, a, b);
    p.x.push_back(point_between(g_.x[i0], g_.x[i1], t));
    p.y.push_back(point_between(g_.y[j0], g_.y[j1], t));
  }

  std::int64_t side_edge(const Cell& c, int side) const {
    switch (side) {
      case 0: return static_cast<std::int64_t>(c.j) * (g_.nx - 1) + c.i;
      case 1: return horizontal_ + static_cast<std::int64_t>(c.j) * g_.nx + c.i + 1;
      case 2: return static_cast<std::int64_t>(c.j + 1) * (g_.nx - 1) + c.i;
      default: return horizontal_ + static_cast<std::int64_t>(c.j) * g_.nx + c.i;
    }
  }

  bool usable(const Cell& c) const {
    if (c.i < 0 || c.j < 0 || c.i >= g_.nx - 1 || c.j >= g_.ny - 1) return false;
    return std::isfinite(g_.at(c.i, c.j)) && std::isfinite(g_.at(c.i + 1, c.j)) &&
           std::isfinite(g_.at(c.i + 1, c.j + 1)) && std::isfinite(g_.at(c.i, c.j + 1));
  }

  // The side by which a line that entered cell c by side `in` leaves it.
  int exit_side(const Cell& c, int in) const {
    bool cut[4];
    int count = 0;
    for (int k = 0; k < 4; ++k) count += (cut[k] = crossed(side_edge(c, k))) ? 1 : 0;
    if (count == 4) {
      const double centre = (g_.at(c.i, c.j) + g_.at(c.i + 1, c.j) + g_.at(c.i + 1, c.j + 1) +
                             g_.at(c.i, c.j + 1)) / 4.0;
      // Centre on the side of the lower left corner: that corner joins the
      // upper right one, and the lines cut off the other two corners.
      static constexpr int kCutOffSides[4] = {1, 0, 3, 2};
      static constexpr int kCutOffCorners[4] = {3, 2, 1, 0};
      if ((centre >= level_) == high(c.i, c.j)) return kCutOffSides[in];
      return kCutOffCorners[in];
    }
    for (int k = 0; k < 4; ++k) {
      if (k != in && cut[k]) return k;
    }
    return -1;
  }

  static Cell neighbour(const Cell& c, int side) {
    static constexpr int kDi[4] = {0, 1, 0, -1}, kDj[4] = {-1, 0, 1, 0};
    return Cell{c.i + kDi[side], c.j + kDj[side]};
  }

  // Follows the line from edge `start` into cell c, entered by side `in`;
  // true when it comes back to `start`.
  bool follow(Polyline& p, std::int64_t start, Cell c, int in) {
    while (usable(c)) {
      const int out = exit_side(c, in);
      if (out < 0) return false;
      const std::int64_t e = side_edge(c, out);
      add_point(p, e);
      if (e == start) return true;
      if (marks_.marked(e)) return false;
      marks_.mark(e);
      c = neighbour(c, out);
      in = (out + 2) % 4;
    }
    return false;
  }

  Polyline line_through(std::int64_t e) {
    marks_.mark(e);
    int i0, j0, i1, j1;
    ends(e, &i0, &j0, &i1, &j1);
    const bool h = e < horizontal_;
    // The cells on either side: above and below a horizontal edge, right
    // and left of a vertical one.
    const Cell ahead = Cell{i0, j0}, behind = h ? Cell{i0, j0 - 1} : Cell{i0 - 1, j0};
    const int ahead_in = h ? 0 : 3, behind_in = h ? 2 : 1;
    Polyline forward;
    add_point(forward, e);
    if (follow(forward, e, ahead, ahead_in)) return forward;
    Polyline back;
    follow(back, e, behind, behind_in);
    std::reverse(back.x.begin(), back.x.end());
    std::reverse(back.y.begin(), back.y.end());
    back.x.insert(back.x.end(), forward.x.begin(), forward.x.end());
    back.y.insert(back.y.end(), forward.y.begin(), forward.y.end());
    return back;
  }

  const Grid& g_;
  double level_;
  std::int64_t horizontal_;
  EdgeMarks& marks_;
};

}  // namespace

EdgeMarks::EdgeMarks(const Grid& g)
    : stamp(g.nx < 2 || g.ny < 2 ? 0
                                  : static_cast<std::size_t>(static_cast<std::int64_t>(g.nx - 1) * g.ny +
                                                             static_cast<std::int64_t>(g.nx) * (g.ny - 1)),
             0) {}

void EdgeMarks::next_level() {
  if (++current != 0) return;
  std::fill(stamp.begin(), stamp.end(), 0);
  current = 1;
}

std::vector<Polyline> trace_crossings(const Grid& g, double level,
                                      const std::vector<std::int64_t>& crossed_edges, EdgeMarks& marks) {
  if (g.nx < 2 || g.ny < 2) return {};
  marks.next_level();
  return Tracer(g, level, marks).run(crossed_edges);
}

std::vector<Polyline> trace_level(const Grid& g, double level) {
  EdgeMarks marks(g);
  return trace_crossings(g, level, level_crossings(g, &level, 1).edges[0], marks);
}
