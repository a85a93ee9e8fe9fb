// The million-point curve of curve_speed in a real window on one private
// Xvfb: ours in no-store mode (every polyline sent to the server as it is
// drawn) and PLplot's xwin driver in its own 800 x 600 window beside it,
// through the same window pixels. Each side is timed until the server has
// drawn its last pixel (an XSync on its own connection), interleaved in each
// iteration so that the ratio holds up on a loaded machine: "ratio_to_peer"
// is our time over PLplot's; "server_ms" and "peer_server_ms" are the
// server's processor time for each side's curve.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/curve_plot.h"
#include "tests/support/xvfb.h"

// The driver's own record of its display; its header defines a variable it
// never uses itself.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-variable"
#include <plxwd.h>
#pragma GCC diagnostic pop

namespace {

using namespace curve_bench;

class PeerWindow {
 public:
  explicit PeerWindow(const Pixels& p) : x_(p.x.begin(), p.x.end()), y_(p.y.begin(), p.y.end()) {
    plsdev("xwin");
    plspause(0);
    // Beside our window, so that neither covers the other.
    plspage(0.0, 0.0, 800, 600, 850, 0);
    plinit();
    pladv(0);
    plvpor(0.0, 1.0, 0.0, 1.0);
    // World coordinates are window pixels, y downwards as in the window.
    plwind(0.0, 799.0, 599.0, 0.0);
    plcol0(1);
    PLStream* stream = nullptr;
    plgpls(&stream);
    const auto* device = stream ? static_cast<const XwDev*>(stream->dev) : nullptr;
    display_ = device && device->xwd ? device->xwd->display : nullptr;
    sync();
  }
  ~PeerWindow() { plend(); }
  PeerWindow(const PeerWindow&) = delete;
  PeerWindow& operator=(const PeerWindow&) = delete;

  bool ok() const { return display_ != nullptr; }

  void draw() {
    plline(static_cast<PLINT>(x_.size()), x_.data(), y_.data());
    sync();
  }

 private:
  void sync() {
    plflush();
    XSync(display_, False);
  }

  std::vector<PLFLT> x_, y_;
  ::Display* display_ = nullptr;
};

// The server, our window and PLplot's stay open for every run of the
// benchmark: a window's connection must not outlive its server.
struct Screens {
  XvfbServer server{"1920x1080x24"};
  VelState* ours = nullptr;
  std::unique_ptr<PeerWindow> peer;

  Screens() {
    if (!server.ok()) return;
    setenv("DISPLAY", server.display().c_str(), 1);
    ours = open_plot("x11", "nostore");
    peer = std::make_unique<PeerWindow>(pixels_of(ours, lissajous()));
  }
  bool ok() const { return ours != nullptr && peer->ok(); }
};

void BM_CurveMillionXvfbAgainstPlplotXwin(benchmark::State& state) {
  static Screens screens;
  if (!screens.ok()) {
    state.SkipWithError("Xvfb or PLplot's xwin driver is not available");
    return;
  }
  const Points& p = lissajous();
  double ours = 0.0, theirs = 0.0, our_server = 0.0, their_server = 0.0;
  for (auto _ : state) {
    const double cpu0 = screens.server.cpu_seconds();
    const double t = seconds_of([&] {
      curve(p.x.data(), p.y.data(), kPoints);
      velmor::win::desktop::sync_display();
    });
    const double cpu1 = screens.server.cpu_seconds();
    theirs += seconds_of([&] { screens.peer->draw(); });
    their_server += screens.server.cpu_seconds() - cpu1;
    our_server += cpu1 - cpu0;
    ours += t;
    state.SetIterationTime(t);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["peer_ms"] = 1e3 * theirs / n;
  state.counters["ratio_to_peer"] = ours / theirs;
  state.counters["server_ms"] = 1e3 * our_server / n;
  state.counters["peer_server_ms"] = 1e3 * their_server / n;
}
BENCHMARK(BM_CurveMillionXvfbAgainstPlplotXwin)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
