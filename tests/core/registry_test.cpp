// The thread registry: a record per thread while it is on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <barrier>
#include <limits>
#include <thread>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "velmor.h"

namespace {

struct ThreadResult {
  VelState* created = nullptr;
  VelState* found = nullptr;
  int status = -1;
};

ThreadResult claim_in_thread() {
  ThreadResult r;
  std::thread t([&r] {
    r.created = qqsglb(0, &r.status);
    r.found = qqgglb();
  });
  t.join();
  return r;
}

}  // namespace

TEST(Registry, EachThreadGetsItsOwnRecord) {
  int status = 4;
  qqsglb(2, &status);
  ASSERT_EQ(status, 0);

  ThreadResult a;
  ThreadResult b;
  // Both threads hold their records at once: a record is freed when its
  // thread ends.
  std::barrier both(2);
  std::thread ta([&a, &both] {
    a.created = qqsglb(0, &a.status);
    a.found = qqgglb();
    both.arrive_and_wait();
  });
  std::thread tb([&b, &both] {
    b.created = qqsglb(0, &b.status);
    b.found = qqgglb();
    both.arrive_and_wait();
  });
  ta.join();
  tb.join();
  ASSERT_NE(a.created, nullptr);
  ASSERT_NE(b.created, nullptr);
  EXPECT_NE(a.created, b.created);
  EXPECT_EQ(a.found, a.created);
  EXPECT_EQ(b.found, b.created);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(b.status, 0);
  EXPECT_EQ(qqgglb(), nullptr);  // the main thread has none yet

  VelState* own = qqsglb(0, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(qqsglb(0, &status), own);
  EXPECT_EQ(status, 1);

  // The two threads have ended and given their slots back: the main thread
  // took the first, and the second holds no record any more.
  int slot = 0;
  EXPECT_EQ(qqsglb(4, &slot), own);
  EXPECT_EQ(slot, 0);
  slot = 1;
  EXPECT_EQ(qqsglb(4, &slot), nullptr);
  EXPECT_EQ(slot, 0);
  slot = 4;
  EXPECT_EQ(qqsglb(4, &slot), nullptr);
  EXPECT_EQ(slot, 1);

  qqsglb(1, &status);  // frees the main thread's record and its slot
  EXPECT_EQ(qqgglb(), nullptr);
  qqsglb(3, &status);
  EXPECT_EQ(status, 0);
}

TEST(Registry, SwitchingOnReportsAnExistingSingleRecord) {
  int status = 0;
  VelState* single = qqsglb(0, &status);
  ASSERT_NE(single, nullptr);
  status = 2;
  qqsglb(2, &status);
  EXPECT_EQ(status, 3);
  status = 0;
  qqsglb(2, &status);  // already on: nothing changes
  EXPECT_EQ(status, 0);
  EXPECT_EQ(claim_in_thread().status, 0);
  qqsglb(3, &status);
  EXPECT_EQ(qqgglb(), single);  // off again: the single record is used
}

TEST(Registry, SwitchingOnWithoutSlotsFails) {
  int status = 0;
  qqsglb(2, &status);
  EXPECT_EQ(status, 2);
  VelState* single = qqsglb(0, &status);  // the registry stayed off
  EXPECT_EQ(qqgglb(), single);
}

// A count beyond any number of threads is refused before anything is
// reserved for it, instead of asking for gigabytes of slots.
TEST(Registry, ThreadCountsBeyondTheLimitAreRefused) {
  for (const int n : {0, -1, 65537, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(thrini(n), 1) << n;
    EXPECT_EQ(jqqthr(), 0) << n;
  }
  EXPECT_EQ(thrini(65536), 0);
  EXPECT_EQ(jqqthr(), 1);
  thrfin();
}

TEST(RegistryDeathTest, FullRegistryEndsTheProcessWithAFailure) {
  EXPECT_EXIT(
      {
        dup2(2, 1);  // the message goes to standard output
        int status = 1;
        qqsglb(2, &status);
        qqsglb(0, &status);
        claim_in_thread();
      },
      testing::ExitedWithCode(1), ">>>> Too many threads!");
}
