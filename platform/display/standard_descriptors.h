// A program may have closed standard input, output or error. The next
// descriptor opened takes the lowest free number, and a connection to the
// X server there would receive whatever the program (or the library's
// messages) writes on that stream, corrupting the protocol. While the
// connection is opened, closed standard descriptors are held by /dev/null;
// afterwards they are closed again, so the program's own streams stay as it
// left them.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace velmor::win::detail {

class StandardDescriptorsHeld {
 public:
  StandardDescriptorsHeld() {
    for (int fd = open("/dev/null", O_RDWR | O_CLOEXEC); fd >= 0;
         fd = open("/dev/null", O_RDWR | O_CLOEXEC)) {
      if (fd > 2) {
        close(fd);
        break;
      }
      held_[count_++] = fd;
    }
  }
  ~StandardDescriptorsHeld() {
    for (int i = 0; i < count_; ++i) close(held_[i]);
  }
  StandardDescriptorsHeld(const StandardDescriptorsHeld&) = delete;
  StandardDescriptorsHeld& operator=(const StandardDescriptorsHeld&) = delete;

 private:
  int held_[3] = {-1, -1, -1};
  int count_ = 0;
};

}  // namespace velmor::win::detail
