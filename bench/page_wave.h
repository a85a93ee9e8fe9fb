// The long polyline of the pipeline and window benchmarks: a wave across the
// page in steps of about one pixel, a million points long.
#pragma once

#include <cmath>
#include <vector>

inline constexpr int kWavePoints = 1000000;

struct PageWave {
  std::vector<double> x, y;
};

inline const PageWave& page_wave() {
  static const PageWave wave = [] {
    PageWave w{std::vector<double>(kWavePoints), std::vector<double>(kWavePoints)};
    for (int i = 0; i < kWavePoints; ++i) {
      w.x[i] = 100.0 + std::fmod(i * 3.0, 2700.0);
      w.y[i] = 1000.0 + 800.0 * std::sin(i * 0.01);
    }
    return w;
  }();
  return wave;
}
