// The optional error file that takes the messages instead of the console.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "lib/core/descriptors.h"
#include "lib/core/errmes.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "lib/core/textutil.h"

namespace {

constexpr const char* kDefaultErrFile = "velmor.err";
constexpr int kFileError = 36;

bool error_file_wanted(const CoreState& c) {
  return c.errdev_file == 1 || c.errdev_mode != 0 || (c.level != 0 && c.plot_file == stdout);
}

// Opens the error file for writing or appending. A FIFO that nobody reads
// fails at once instead of holding the program; once open, writes wait for
// the reader as usual. Devices such as /dev/null or /dev/stderr serve.
std::FILE* open_error_file(const char* name, bool append) {
  const int flags = O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC |
                    (append ? O_APPEND : O_TRUNC);
  const int fd = above_standard_streams(open(name, flags, 0666));
  if (fd < 0) return nullptr;
  const int status = fcntl(fd, F_GETFL);
  std::FILE* f = status == -1 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1
                     ? nullptr
                     : fdopen(fd, append ? "a" : "w");
  if (f == nullptr) close(fd);
  return f;
}

}  // namespace

void qqerrfil(VelState* s) {
  if (s == nullptr) return;
  CoreState& c = s->core;
  if (!error_file_wanted(c) || c.errfil_open == 1 || c.errfil_failed == 1) return;
  if (c.errfil_named != 1) qqcopy(c.errfil_name, kDefaultErrFile, kFileNameMax);
  // An existing file of that name is overwritten unless appending was asked for.
  qqmutex(0);
  std::FILE* f = open_error_file(c.errfil_name, c.errdev_mode == 2);
  qqmutex(1);
  if (f == nullptr) {
    // Said once, on the stream the messages stay on; asking again at every
    // message would only repeat the failure.
    c.errfil_failed = 1;
    warnc1(s, kFileError, c.errfil_name);
    return;
  }
  c.err_stream = f;
  c.msg_stream = f;
  c.errfil_open = 1;
}

void qqerrcls(VelState* s) {
  if (s == nullptr) return;
  CoreState& c = s->core;
  if (c.errfil_open == 1) {
    std::FILE* f = c.err_stream;
    if (c.msg_stream == f) c.msg_stream = stdout;
    c.err_stream = stdout;
    c.errfil_open = 0;
    if (f != nullptr && f != stdout) {
      const bool failed = std::ferror(f) != 0;
      const bool closed = std::fclose(f) == 0;
      // Messages the file could not take, on a full disk say, are lost:
      // tell so where they would have gone without the file.
      if (failed || !closed) {
        c.errfil_failed = 1;
        warnc1(s, kFileError, c.errfil_name);
      }
    }
  }
  c.errfil_failed = 0;
}
