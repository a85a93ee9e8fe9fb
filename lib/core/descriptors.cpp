/*
 * Moves a descriptor numbered 0 to 2 up to 3 or higher, closing the original.
 */
#include "lib/core/descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int above_standard_streams(int fd) {
  if (fd < 0 || fd > 2) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  // close may overwrite the errno of a failed fcntl.
  const int error = errno;
  close(fd);
  errno = error;
  return moved;
}
