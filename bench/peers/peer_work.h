// What the C++ programs of the peer table share: their command line
// (WORK REPEATS DIR), the million-point curve, the test plot's data, the
// timed loops, the table of works and the result line the driver reads.
#pragma once

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/lissajous_curve.h"

namespace peer_work {

constexpr int kCurvePoints = lissajous_curve::kPoints;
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

using Curve = lissajous_curve::Curve;
using lissajous_curve::lissajous;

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

// The seconds of `repeats` calls of f, only the calls counted.
template <typename F>
double repeated(int repeats, const F& f) {
  double total = 0.0;
  for (int i = 0; i < repeats; ++i) total += seconds_of(f);
  return total;
}

// The seconds of the whole loop writing files plot-0, plot-1, ... of one
// extension, as a program making many plots spends them.
template <typename Draw>
double into_files(const Args& a, const char* extension, const Draw& draw) {
  return seconds_of([&] {
    for (int i = 0; i < a.repeats; ++i) draw(a.file(i, extension));
  });
}

inline void report(double seconds, int repeats) {
  std::printf("RESULT %.4f\n", 1000.0 * seconds / repeats);
  std::fflush(stdout);
}

// A program's works by name: the seconds of all repetitions, or a negative
// number when the work could not be set up (no display, say).
struct Work {
  const char* name;
  double (*seconds)(const Args&);
};

// Table entries for the routines that take the repetitions, or the work's
// name and the repetitions.
template <double (*F)(int)>
double of_repeats(const Args& a) {
  return F(a.repeats);
}
template <double (*F)(const std::string&, int)>
double of_work(const Args& a) {
  return F(a.work, a.repeats);
}

// Runs the work the command line names and prints its result line. Exit 2:
// bad usage or a work the program does not do; 1: the work failed.
template <std::size_t N>
int run(int argc, char** argv, const Work (&works)[N]) {
  const Args a = parse(argc, argv);
  if (!a.ok) return 2;
  for (const Work& w : works) {
    if (a.work != w.name) continue;
    const double seconds = w.seconds(a);
    if (seconds < 0.0) return 1;
    report(seconds, a.repeats);
    return 0;
  }
  return 2;
}

}  // namespace peer_work
