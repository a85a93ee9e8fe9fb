// Showing drawing on the display within kShowDelay of the call that drew it:
// a call that comes kShowDelay or longer after the last show sends what is
// queued itself; earlier ones leave it to the show thread, which sends it
// when the delay is over, so drawing shows also while the program does not
// call the layer at all (a busy wait).
#include <pthread.h>

#include <thread>

#include "platform/window/layer.h"

namespace velmor::win::detail {
namespace {

using Clock = std::chrono::steady_clock;

void show_thread() {
  LayerState& st = layer();
  std::unique_lock<std::mutex> guard(st.lock);
  for (;;) {
    st.show_wakeup.wait(guard, [&] { return st.show_due; });
    // Sleeps out the delay (an earlier show by a drawing thread or a
    // message read moves it on); what is still due then is shown.
    while (st.show_due && Clock::now() < st.last_show + kShowDelay)
      st.show_wakeup.wait_until(guard, st.last_show + kShowDelay);
    if (st.show_due) flush_puts_locked(st);
  }
}

// A child of fork has no show thread and must not inherit a held lock.
void lock_before_fork() { layer().lock.lock(); }
void unlock_in_parent() { layer().lock.unlock(); }
void unlock_in_child() {
  layer().show_thread_running = false;
  layer().lock.unlock();
}

void start_show_thread_locked(LayerState& st) {
  static const bool fork_handlers = [] {
    pthread_atfork(lock_before_fork, unlock_in_parent, unlock_in_child);
    return true;
  }();
  (void)fork_handlers;
  std::thread(show_thread).detach();
  st.show_thread_running = true;
}

}  // namespace

void show_soon_locked(LayerState& st) {
  // Without a display there is no window yet, so nothing to show: drawing
  // that goes only into memory, as a plot file's does, needs no display.
  if (!st.display) return;
  if (!display_locked(st).collects_areas() || Clock::now() >= st.last_show + kShowDelay) {
    flush_puts_locked(st);
    return;
  }
  if (st.show_due) return;  // the show thread is on its way already
  st.show_due = true;
  if (!st.show_thread_running) start_show_thread_locked(st);
  st.show_wakeup.notify_one();
}

}  // namespace velmor::win::detail
