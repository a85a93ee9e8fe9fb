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

TEST(ThreadPlotsTest, SixteenThreadsOfDashedAxesDrawTheSingleThreadedPicture) {
  constexpr int kDashedThreads = 16;
  small_plot::open(false, false);
  const std::uint64_t reference = dashed_axes();
  velfin();
  int status = 0;
  qqsglb(1, &status);
  ASSERT_NE(reference, 0u);
  ASSERT_EQ(thrini(kDashedThreads), 0);

  std::barrier all_open(kDashedThreads);
  std::barrier all_drawn(kDashedThreads);
  std::vector<std::uint64_t> pictures(kDashedThreads, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kDashedThreads; ++i) {
    threads.emplace_back([&, i] {
      small_plot::open(false, false);
      all_open.arrive_and_wait();
      pictures[i] = dashed_axes();
      all_drawn.arrive_and_wait();
      velfin();
    });
  }
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < kDashedThreads; ++i) EXPECT_EQ(pictures[i], reference) << "thread " << i;
  thrfin();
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
