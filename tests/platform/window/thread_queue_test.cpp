// The message queue of a thread goes with the thread: a program whose
// threads come and go does not keep a queue for each one that has ended.
#include <thread>

#include "platform/window/layer.h"
#include "platform/window/window_fixture.h"

namespace velmor::win::testing {
namespace {

using ThreadQueueTest = WinLayerTest;

std::size_t queue_count() {
  detail::LayerState& st = detail::layer();
  std::lock_guard<std::mutex> guard(st.lock);
  return st.queues.size();
}

TEST_F(ThreadQueueTest, QueueOfAnEndedThreadIsForgotten) {
  const std::size_t before = queue_count();
  for (int i = 0; i < 5; ++i) {
    std::thread plotter([] {
      HWND hwnd = make_window(40, 30);
      ASSERT_NE(hwnd, nullptr);
      PostQuitMessage(0);
      MSG msg{};
      EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
      EXPECT_EQ(DestroyWindow(hwnd), TRUE);
    });
    plotter.join();
  }
  EXPECT_EQ(queue_count(), before);
}

}  // namespace
}  // namespace velmor::win::testing
