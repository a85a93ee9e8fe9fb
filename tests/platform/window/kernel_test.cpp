// Kernel services: thread identifiers, recursive critical sections and the
// callback of thread values when a thread ends.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "platform/win.h"

namespace velmor::win {
namespace {

// Runs the kernel calls from real threads and joins those threads before reading what they left
// behind. Results travel back through a vector of ids, a plain counter and an atomic sum. The
// joins matter: without them the checks would race with the threads they judge.
TEST(WinKernelTest, ThreadIdsAreStablePerThreadAndDistinctAcrossThreads) {
  DWORD mine = GetCurrentThreadId();
  EXPECT_NE(mine, 0u);
  EXPECT_EQ(GetCurrentThreadId(), mine);
  std::vector<DWORD> ids(4);
  std::vector<std::thread> threads;
  for (auto& id : ids) threads.emplace_back([&id] { id = GetCurrentThreadId(); });
  for (auto& t : threads) t.join();
  std::set<DWORD> distinct(ids.begin(), ids.end());
  distinct.insert(mine);
  // Four threads plus the caller: the set drops duplicates, so 5 means no id was shared.
  EXPECT_EQ(distinct.size(), 5u);
}

TEST(WinKernelTest, CriticalSectionIsRecursiveAndExcludesOtherThreads) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  int counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) {
        EnterCriticalSection(&section);
        // Two enters need two leaves; with one leave missing the section stays held and the other
        // threads block.
        EnterCriticalSection(&section);  // the holder may enter again
        ++counter;
        LeaveCriticalSection(&section);
        LeaveCriticalSection(&section);
      }
    });
  for (auto& t : threads) t.join();
  // The counter is not atomic, so only the section protects it: 4 threads x 1000 rounds = 4000.
  EXPECT_EQ(counter, 4000);
  DeleteCriticalSection(&section);
  // A deleted or never initialised section is ignored rather than crashing.
  EnterCriticalSection(&section);
  LeaveCriticalSection(&section);
  EnterCriticalSection(nullptr);
}

}  // namespace
}  // namespace velmor::win

namespace velmor::win {
namespace {

std::atomic<int> ended_with{0};
// The pointer itself carries the number, so the sum shows which values reached the callback.
void note_end(void* value) { ended_with += static_cast<int>(reinterpret_cast<std::intptr_t>(value)); }

TEST(WinKernelTest, ThreadValueCallbackRunsWhenAThreadWithAValueEnds) {
  const DWORD index = FlsAlloc(note_end);
  ASSERT_NE(index, FLS_OUT_OF_INDEXES);
  std::thread with_value([index] {
    FlsSetValue(index, reinterpret_cast<void*>(std::intptr_t{5}));
    EXPECT_EQ(FlsGetValue(index), reinterpret_cast<void*>(std::intptr_t{5}));
  });
  with_value.join();
  std::thread without_value([index] { EXPECT_EQ(FlsGetValue(index), nullptr); });
  without_value.join();
  // The first thread adds 5; the second never stored a value and adds nothing.
  EXPECT_EQ(ended_with.load(), 5);
  EXPECT_EQ(FlsFree(index), TRUE);
}

}  // namespace
}  // namespace velmor::win
