// A write to an X server that has gone away raises SIGPIPE, whose default
// action ends the process before Xlib can report the lost connection. While
// the display talks to the server, the calling thread holds SIGPIPE blocked
// and afterwards drops the one its own writes raised, so the loss reaches
// the connection's error handler and its message. The process's handling of
// SIGPIPE elsewhere (the host's pipes) is left as it is.
//
// The guard costs two signal-mask calls. Only a write that failed can have
// raised the signal, and such a write leaves the connection in error, so the
// signal is looked for only then (or always, before a connection exists).
#pragma once

#include <pthread.h>
#include <signal.h>

#include <ctime>

#include <xcb/xcb.h>

namespace velmor::win::detail {

class PipeSignalGuard {
 public:
  // connection: the connection the guarded calls write to; null while none
  // is open yet.
  explicit PipeSignalGuard(xcb_connection_t* connection = nullptr) : connection_(connection) {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    // A signal that is not blocked cannot be pending for this thread; one
    // that the host blocked may be, and is then the host's, not ours.
    if (sigismember(&previous_, SIGPIPE) == 1) {
      sigset_t pending;
      sigpending(&pending);
      already_pending_ = sigismember(&pending, SIGPIPE) == 1;
    }
  }

  ~PipeSignalGuard() {
    const bool may_have_raised = connection_ == nullptr || xcb_connection_has_error(connection_);
    if (may_have_raised && !already_pending_) {
      sigset_t pending;
      sigpending(&pending);
      if (sigismember(&pending, SIGPIPE) == 1) {
        const timespec now{0, 0};
        sigtimedwait(&pipe_, nullptr, &now);
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }

  PipeSignalGuard(const PipeSignalGuard&) = delete;
  PipeSignalGuard& operator=(const PipeSignalGuard&) = delete;

 private:
  xcb_connection_t* connection_;
  sigset_t pipe_;
  sigset_t previous_;
  bool already_pending_ = false;
};

}  // namespace velmor::win::detail
