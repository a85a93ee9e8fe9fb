// A window manager for tests that behaves like the slow part of a real one:
// it takes over the mapping of top-level windows (SubstructureRedirect) and
// maps each window only `delay_ms` after the client asked for it. Moves and
// resizes are granted as asked.
//
//   XvfbServer server;
//   DelayedMapWm wm(server.display(), 20);
//   ASSERT_TRUE(wm.ok());
//
// It runs in a child process with its own connection and ends with the test.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include <X11/Xlib.h>

class DelayedMapWm {
 public:
  DelayedMapWm(const std::string& display, int delay_ms) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(fds[0]);
      _exit(run(display, delay_ms, fds[1]));
    }
    close(fds[1]);
    char ready = 0;
    pollfd p{fds[0], POLLIN, 0};
    ok_ = pid_ > 0 && poll(&p, 1, 10000) == 1 && read(fds[0], &ready, 1) == 1 && ready == 'r';
    close(fds[0]);
  }
  ~DelayedMapWm() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status;
    waitpid(pid_, &status, 0);
  }
  DelayedMapWm(const DelayedMapWm&) = delete;
  DelayedMapWm& operator=(const DelayedMapWm&) = delete;

  // The manager holds the redirect of the root window.
  bool ok() const { return ok_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Pending {
    Window window;
    Clock::time_point due;
  };

  static int run(const std::string& name, int delay_ms, int ready_fd) {
    Display* dpy = XOpenDisplay(name.c_str());
    if (!dpy) return 2;
    Window root = DefaultRootWindow(dpy);
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(dpy, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(dpy, False);
    if (write(ready_fd, "r", 1) != 1) return 3;
    close(ready_fd);
    std::vector<Pending> pending;
    for (;;) {
      while (XPending(dpy) > 0) {
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == MapRequest) {
          pending.push_back({e.xmaprequest.window,
                             Clock::now() + std::chrono::milliseconds(delay_ms)});
        } else if (e.type == ConfigureRequest) {
          XWindowChanges changes{};
          changes.x = e.xconfigurerequest.x;
          changes.y = e.xconfigurerequest.y;
          changes.width = e.xconfigurerequest.width;
          changes.height = e.xconfigurerequest.height;
          changes.border_width = e.xconfigurerequest.border_width;
          changes.sibling = e.xconfigurerequest.above;
          changes.stack_mode = e.xconfigurerequest.detail;
          XConfigureWindow(dpy, e.xconfigurerequest.window,
                           static_cast<unsigned>(e.xconfigurerequest.value_mask), &changes);
        }
      }
      const auto now = Clock::now();
      for (auto it = pending.begin(); it != pending.end();) {
        if (it->due > now) {
          ++it;
          continue;
        }
        XMapWindow(dpy, it->window);
        it = pending.erase(it);
      }
      XFlush(dpy);
      pollfd p{ConnectionNumber(dpy), POLLIN, 0};
      poll(&p, 1, 2);
    }
  }

  pid_t pid_ = -1;
  bool ok_ = false;
};
