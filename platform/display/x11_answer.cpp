// The connection to the server is made on a thread of its own, through the
// same routine, authorisation and all, that opening the display uses; the
// caller waits a bounded time for it. A thread that never gets its answer
// stays blocked on its socket and costs nothing more; one whose answer comes
// after the caller gave up closes its connection itself.
#include "platform/display/x11_answer.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/display/x11_pipe_guard.h"

namespace velmor::win::detail {
namespace {

constexpr auto kAnswerWait = std::chrono::seconds(5);

struct Attempt {
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
  bool abandoned = false;
  xcb_connection_t* connection = nullptr;
};

void connect_once(const std::shared_ptr<Attempt>& attempt) {
  xcb_connection_t* c = nullptr;
  {
    const PipeSignalGuard pipe_guard;
    c = xcb_connect(nullptr, nullptr);
  }
  std::unique_lock<std::mutex> guard(attempt->lock);
  if (attempt->abandoned) {
    guard.unlock();
    const PipeSignalGuard pipe_guard;
    xcb_disconnect(c);
    return;
  }
  attempt->connection = c;
  attempt->done = true;
  attempt->finished.notify_one();
}

}  // namespace

bool x11_server_answers(xcb_connection_t** held) {
  *held = nullptr;
  auto attempt = std::make_shared<Attempt>();
  try {
    std::thread(connect_once, attempt).detach();
  } catch (const std::system_error&) {
    return true;  // no thread to spare: the display is opened as it is
  }
  std::unique_lock<std::mutex> guard(attempt->lock);
  if (!attempt->finished.wait_for(guard, kAnswerWait, [&] { return attempt->done; })) {
    attempt->abandoned = true;
    return false;
  }
  *held = attempt->connection;
  return true;
}

}  // namespace velmor::win::detail
