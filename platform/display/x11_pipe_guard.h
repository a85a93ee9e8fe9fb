// A write to an X server that has gone away raises SIGPIPE, whose default
// action ends the process before Xlib can report the lost connection. While
// the display talks to the server, the calling thread holds SIGPIPE blocked
// and afterwards drops the one its own writes raised, so the loss reaches
// the connection's error handler and its message. The process's handling of
// SIGPIPE elsewhere (the host's pipes) is left as it is.
#pragma once

#include <pthread.h>
#include <signal.h>

#include <ctime>

namespace velmor::win::detail {

class PipeSignalGuard {
 public:
  PipeSignalGuard() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    already_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }

  ~PipeSignalGuard() {
    sigset_t pending;
    sigpending(&pending);
    if (!already_pending_ && sigismember(&pending, SIGPIPE) == 1) {
      const timespec now{0, 0};
      sigtimedwait(&pipe_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }

  PipeSignalGuard(const PipeSignalGuard&) = delete;
  PipeSignalGuard& operator=(const PipeSignalGuard&) = delete;

 private:
  sigset_t pipe_;
  sigset_t previous_;
  bool already_pending_ = false;
};

}  // namespace velmor::win::detail
