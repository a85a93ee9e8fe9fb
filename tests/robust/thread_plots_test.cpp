// Threads that plot at once, each with the state record that thrini gives
// it, in its own off-screen window; also built with ThreadSanitizer.
#include <gtest/gtest.h>

#include <barrier>
#include <cstdint>
#include <thread>
#include <vector>

#include "lib/core/registry.h"
#include "support/small_plot.h"
#include "support/test_plot_sequence.h"
#include "velmor.h"

namespace {

constexpr int kThreads = 8;

// No-store windows show the class background where nothing is drawn, so a
// background taken from another thread's screen mode changes the picture.
std::uint64_t plot_alone(bool reverse) {
  small_plot::draw(true, reverse);
  const std::uint64_t hash = small_plot::picture_hash();
  velfin();
  return hash;
}

// The single-threaded pictures, drawn before the registry is on; the record
// is freed afterwards so that thrini starts from nothing.
void single_threaded_pictures(std::uint64_t reference[2]) {
  reference[0] = plot_alone(false);
  reference[1] = plot_alone(true);
  int status = 0;
  qqsglb(1, &status);
}

TEST(ThreadPlotsTest, EightThreadsPlotAtOnceAndEachPictureIsTheSingleThreadedOne) {
  std::uint64_t reference[2];
  single_threaded_pictures(reference);
  ASSERT_NE(reference[0], reference[1]);
  ASSERT_EQ(thrini(kThreads), 0);

  std::barrier all_open(kThreads);
  std::barrier all_drawn(kThreads);
  std::vector<std::uint64_t> pictures(kThreads, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      small_plot::open(true, i % 2 == 1);
      all_open.arrive_and_wait();
      small_plot::draw();
      pictures[i] = small_plot::picture_hash();
      all_drawn.arrive_and_wait();  // every window is still open here
      velfin();
    });
  }
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(pictures[i], reference[i % 2]) << "thread " << i;
  thrfin();
}

// The test program's whole plot, window fonts included, in eight threads at
// once: each picture equals the one drawn alone.
TEST(ThreadPlotsTest, EightThreadsDrawTheWholeTestPlotAtOnce) {
  test_plot::draw();
  const std::uint64_t reference = small_plot::picture_hash();
  velfin();
  int status = 0;
  qqsglb(1, &status);
  ASSERT_NE(reference, 0u);
  ASSERT_EQ(thrini(kThreads), 0);

  std::barrier all_drawn(kThreads);
  std::vector<std::uint64_t> pictures(kThreads, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      test_plot::draw();
      pictures[i] = small_plot::picture_hash();
      all_drawn.arrive_and_wait();
      velfin();
    });
  }
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(pictures[i], reference) << "thread " << i;
  thrfin();
}

// Dashed ticks run in the direction of a toggle flipped at every tick; with
// records of their own, threads that draw axes at once each keep their own
// toggle and draw what one thread alone draws.
std::uint64_t dashed_axes() {
  dash();
  ticks(3, "XY");
  ticlen(60, 40);
  graf(0.0, 10.0, 0.0, 1.0, 0.0, 10.0, 0.0, 1.0);
  sendbf();
  return small_plot::picture_hash();
}

// Sixteen threads that draw the same plot into windows of their own at
// once, each with its own record, draw the picture of one thread alone.
void expect_sixteen_threads_draw_the_picture_alone(std::uint64_t (*plot)()) {
  constexpr int kPlotThreads = 16;
  small_plot::open(false, false);
  const std::uint64_t reference = plot();
  velfin();
  int status = 0;
  qqsglb(1, &status);
  ASSERT_NE(reference, 0u);
  ASSERT_EQ(thrini(kPlotThreads), 0);

  std::barrier all_open(kPlotThreads);
  std::barrier all_drawn(kPlotThreads);
  std::vector<std::uint64_t> pictures(kPlotThreads, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kPlotThreads; ++i) {
    threads.emplace_back([&, i] {
      small_plot::open(false, false);
      all_open.arrive_and_wait();
      pictures[i] = plot();
      all_drawn.arrive_and_wait();
      velfin();
    });
  }
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < kPlotThreads; ++i) EXPECT_EQ(pictures[i], reference) << "thread " << i;
  thrfin();
}

TEST(ThreadPlotsTest, SixteenThreadsOfDashedAxesDrawTheSingleThreadedPicture) {
  expect_sixteen_threads_draw_the_picture_alone(dashed_axes);
}

// A three-dimensional axis system with its grid, a filled surface, a
// hidden-line mesh and a curve: the projection, the drawing order and the
// mesh's horizon all live in the thread's record.
std::uint64_t box_with_surfaces() {
  const double x[] = {0.0, 1.0, 2.0, 3.0}, y[] = {0.0, 1.0, 2.0};
  const double z[] = {0.0, 1.0, 2.0, 1.0, 1.0, 3.0, 0.5, 2.0, 0.0, 1.0, 2.0, 3.0};
  const double cx[] = {0.0, 3.0, 1.5}, cy[] = {0.0, 2.0, 0.0}, cz[] = {3.0, 0.0, 1.5};
  axspos(500, 1700);
  axslen(2000, 1400);
  view3d(40.0, 25.0, 7.0);
  graf3d(0.0, 3.0, 0.0, 1.0, 0.0, 2.0, 0.0, 1.0, 0.0, 3.0, 0.0, 1.0);
  dash();
  grid("all", "xyz");
  solid();
  surclr(x, 4, y, 3, z);
  color("red");
  surmsh(x, 4, y, 3, z);
  color("blue");
  curv3d(cx, cy, cz, 3);
  sym3d(21, 1.5, 1.0, 1.5);
  endgrf();
  sendbf();
  return small_plot::picture_hash();
}

TEST(ThreadPlotsTest, SixteenThreadsOfThreeDimensionalPlotsDrawTheSingleThreadedPicture) {
  expect_sixteen_threads_draw_the_picture_alone(box_with_surfaces);
}

// A slot is freed when its thread ends: a program may start far more threads
// over time than plot at once, and the registry's records go with them.
TEST(ThreadPlotsTest, ThreadsThatEndGiveTheirSlotsBack) {
  std::uint64_t reference[2];
  single_threaded_pictures(reference);
  ASSERT_EQ(thrini(2), 0);
  for (int wave = 0; wave < 6; ++wave) {
    std::uint64_t pictures[2] = {0, 0};
    std::thread a([&] { pictures[0] = plot_alone(wave % 2 == 1); });
    std::thread b([&] { pictures[1] = plot_alone(wave % 2 == 0); });
    a.join();
    b.join();
    EXPECT_EQ(pictures[0], reference[wave % 2]) << "wave " << wave;
    EXPECT_EQ(pictures[1], reference[(wave + 1) % 2]) << "wave " << wave;
    for (int slot = 0; slot < 2; ++slot) {
      int status = slot;
      EXPECT_EQ(qqsglb(4, &status), nullptr) << "slot " << slot << " kept its record";
    }
  }
  thrfin();
}

TEST(ThreadPlotsTest, RegistrySwitchesOnOnceAndOffAgain) {
  EXPECT_EQ(thrini(0), 1);
  EXPECT_EQ(thrini(3), 0);
  EXPECT_EQ(jqqthr(), 1);
  EXPECT_EQ(thrini(3), 1);
  int n = 4;
  EXPECT_EQ(thrini_(&n), 1);
  thrfin_();
  EXPECT_EQ(jqqthr(), 0);
  // Settings made before the registry stay with the single record.
  metafl("xwin");
  EXPECT_EQ(thrini(2), 3);
  thrfin();
  // Plotting goes on with the single record.
  EXPECT_NE(plot_alone(true), 0u);
}

}  // namespace
