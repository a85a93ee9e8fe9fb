// What the C++ programs of the peer table share: their command line
// (WORK REPEATS DIR), the million-point curve, the test plot's data, the
// clock and the result line the driver reads.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace peer_work {

constexpr int kCurvePoints = 1000000;
constexpr int kPlotPoints = 100;

struct Args {
  bool ok = false;
  std::string work;
  int repeats = 1;
  std::string dir;
  std::string file(int i, const char* extension) const {
    return dir + "/plot-" + std::to_string(i) + "." + extension;
  }
};

inline Args parse(int argc, char** argv) {
  Args a;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s WORK REPEATS DIR\n", argv[0]);
    return a;
  }
  a.work = argv[1];
  a.repeats = std::atoi(argv[2]);
  a.dir = argv[3];
  a.ok = a.repeats > 0;
  return a;
}

// The Lissajous figure of the curve benchmarks: x in 0..10, y in -1.1..1.1,
// consecutive points about one pixel apart in the 800 x 600 axis system.
struct Curve {
  std::vector<double> x, y;
};

inline const Curve& lissajous() {
  static const Curve c = [] {
    Curve r;
    r.x.resize(kCurvePoints);
    r.y.resize(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
      const double t = i * 0.0013;
      r.x[i] = 5.0 + 4.9 * std::sin(3.0 * t + 0.3);
      r.y[i] = 1.05 * std::sin(4.0 * t);
    }
    return r;
  }();
  return c;
}

// The test plot's three series at x = 0.1, 0.2, ..., 10.
struct PlotData {
  double x[kPlotPoints], sine[kPlotPoints], cosine[kPlotPoints], mixed[kPlotPoints];
  PlotData() {
    for (int i = 0; i < kPlotPoints; ++i) {
      x[i] = (i + 1) * 0.1;
      sine[i] = std::sin(x[i]);
      cosine[i] = std::cos(x[i]);
      mixed[i] = sine[i] * static_cast<double>(0.3F) + cosine[i] * static_cast<double>(0.7F);
    }
  }
};

// The mesh of the surface work: 200 x 200 values of a smooth function with
// hills and saddles, z[i + j nx] at (x[i], y[j]), x in 0..10, y in -1.1..1.1.
constexpr int kMeshSide = 200;
struct MeshData {
  std::vector<double> x, y, z;
  MeshData() : x(kMeshSide), y(kMeshSide), z(kMeshSide * kMeshSide) {
    for (int i = 0; i < kMeshSide; ++i) x[i] = 10.0 * i / (kMeshSide - 1);
    for (int j = 0; j < kMeshSide; ++j) y[j] = -1.1 + 2.2 * j / (kMeshSide - 1);
    for (int j = 0; j < kMeshSide; ++j)
      for (int i = 0; i < kMeshSide; ++i)
        z[i + j * kMeshSide] = std::sin(x[i] * 1.7) * std::cos(y[j] * 4.0) + 0.05 * x[i];
  }
};

using Clock = std::chrono::steady_clock;

template <typename F>
double seconds_of(const F& f) {
  const Clock::time_point start = Clock::now();
  f();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

inline void report(double seconds, int repeats) {
  std::printf("RESULT %.4f\n", 1000.0 * seconds / repeats);
  std::fflush(stdout);
}

}  // namespace peer_work
