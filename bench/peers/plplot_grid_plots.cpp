// Contour lines and filled contours of a 1000 x 1000 grid at 20 levels, a
// 2000 x 2000 image, and a hidden-line mesh and a filled surface of 200 x 200
// values, drawn by our library off-screen and by PLplot's memory raster driver into an 800 x 600
// RGB buffer over the same axis window, interleaved in each iteration:
// "ratio_to_peer" is our time over PLplot's (plcont with the grid's
// coordinates, plshades, plimage, plmesh, plsurf3d coloured by value).
#include <benchmark/benchmark.h>
#include <plplot/plplot.h>

#include "bench/curve_plot.h"
#include "bench/grid_data.h"
#include "bench/peers/plplot_grid.h"
#include "bench/peers/plplot_memory_plot.h"

namespace {

using namespace curve_bench;
using namespace grid_bench;

// `three_d` opens a 3-D axis system over the grid's ranges on both sides.
template <class Ours, class Theirs>
void against_peer(benchmark::State& state, Ours ours_work, Theirs their_work,
                  bool three_d = false) {
  VelState* s = open_plot("headless", "store");
  peer_bench::MemoryPlot peer;
  if (three_d) {
    endgrf();
    graf3d(0.0, 10.0, 0.0, 2.0, -1.1, 1.1, -1.0, 0.5, -1.5, 1.5, -1.5, 0.5);
    plwind(-1.0, 1.0, -0.9, 1.1);
    plw3d(1.0, 1.0, 1.0, 0.0, 10.0, -1.1, 1.1, -1.5, 1.5, 30.0, 30.0);
  }
  peer_bench::interleaved(state, peer, ours_work, their_work);
  close_plot(s);
}

void BM_ContourLinesAgainstPeer(benchmark::State& state) {
  GridData g(1000, 1000);
  PeerGrid p(g);
  against_peer(
      state, [&] { conlin(g.x.data(), g.nx, g.y.data(), g.ny, g.z.data(), g.levels, kLevels); },
      [&] { plcont(p.matrix(), g.nx, g.ny, 1, g.nx, 1, g.ny, g.levels, kLevels, pltr1, &p.coordinates); });
}
BENCHMARK(BM_ContourLinesAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FilledContoursAgainstPeer(benchmark::State& state) {
  GridData g(1000, 1000);
  PeerGrid p(g);
  against_peer(
      state, [&] { confil(g.x.data(), g.nx, g.y.data(), g.ny, g.z.data(), g.levels, kLevels); },
      [&] {
        plshades(p.matrix(), g.nx, g.ny, nullptr, 0.0, 10.0, -1.1, 1.1, g.levels, kLevels, 1.0, 0,
                 0.0, plfill, 1, nullptr, nullptr);
      });
}
BENCHMARK(BM_FilledContoursAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImageAgainstPeer(benchmark::State& state) {
  GridData g(2000, 2000);
  PeerGrid p(g);
  against_peer(state, [&] { colimg(g.z.data(), g.nx, g.ny, 0.0, 10.0, -1.1, 1.1); },
               [&] {
                 plimage(p.matrix(), g.nx, g.ny, 0.0, 10.0, -1.1, 1.1, -1.0, 1.5, 0.0, 10.0, -1.1,
                         1.1);
               });
}
BENCHMARK(BM_ImageAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MeshAgainstPeer(benchmark::State& state) {
  GridData g(200, 200);
  PeerGrid p(g);
  against_peer(
      state, [&] { surmsh(g.x.data(), g.nx, g.y.data(), g.ny, g.z.data()); },
      [&] { plmesh(g.x.data(), g.y.data(), p.matrix(), g.nx, g.ny, DRAW_LINEXY); }, true);
}
BENCHMARK(BM_MeshAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FilledSurfaceAgainstPeer(benchmark::State& state) {
  GridData g(200, 200);
  PeerGrid p(g);
  against_peer(
      state, [&] { surclr(g.x.data(), g.nx, g.y.data(), g.ny, g.z.data()); },
      [&] { plsurf3d(g.x.data(), g.y.data(), p.matrix(), g.nx, g.ny, MAG_COLOR, nullptr, 0); }, true);
}
BENCHMARK(BM_FilledSurfaceAgainstPeer)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
