// Creating, finishing and dropping the temporary file behind a plot file.
#include "lib/file/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "lib/core/descriptors.h"

namespace {

constexpr int kAttempts = 100;
constexpr char kTempMark[] = ".unfinished-";
constexpr std::size_t kSuffixDigits = 6;

enum class Target { Missing, Regular, Link, Other };

// A symbolic link counts as one only where it leads to a regular file or to
// nothing. One that leads to a directory, a FIFO, a socket or a device, or
// into /proc or /dev (the link /dev/stdout leads to /proc/self/fd/1), counts
// as what it leads to: a plot file put in its place would destroy a name
// the system or another program relies on.
Target link_kind(const char* target) {
  char text[PATH_MAX];
  const ssize_t n = readlink(target, text, sizeof text - 1);
  if (n < 0) return Target::Other;
  text[n] = '\0';
  if (std::strncmp(text, "/proc/", 6) == 0 || std::strncmp(text, "/dev/", 5) == 0)
    return Target::Other;
  struct stat to {};
  if (stat(target, &to) != 0) return errno == ENOENT ? Target::Link : Target::Other;
  return S_ISREG(to.st_mode) ? Target::Link : Target::Other;
}

Target target_kind(const char* target, struct stat* st) {
  if (lstat(target, st) != 0) return errno == ENOENT ? Target::Missing : Target::Other;
  if (S_ISREG(st->st_mode)) return Target::Regular;
  if (S_ISLNK(st->st_mode)) return link_kind(target);
  return Target::Other;
}

// A plot file replaces a regular file, or a symbolic link itself (never what
// it points to); a directory, a FIFO, a socket or a device stays untouched.
bool replaceable(const char* target) {
  struct stat st {};
  return target_kind(target, &st) != Target::Other;
}

// A file that replaces a regular file gets its permission bits.
bool take_permissions(int fd, const char* target) {
  struct stat st {};
  switch (target_kind(target, &st)) {
    case Target::Regular:
      return fchmod(fd, st.st_mode & 0777) == 0;
    case Target::Missing:
    case Target::Link:
      return true;
    case Target::Other:
      return false;
  }
  return false;
}

std::uint64_t next_suffix() {
  static std::uint64_t counter = 0;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(now) * 6364136223846793005ULL +
         (static_cast<std::uint64_t>(getpid()) << 20) + ++counter;
}

std::size_t last_component_at(const char* target) {
  const char* slash = std::strrchr(target, '/');
  return slash != nullptr ? static_cast<std::size_t>(slash - target) + 1 : 0;
}

// The directory of the target, "." for a name without one.
bool directory_of(const char* target, char* out, std::size_t size) {
  const std::size_t at = last_component_at(target);
  const int n = at == 0 ? std::snprintf(out, size, ".")
                        : std::snprintf(out, size, "%.*s", static_cast<int>(at), target);
  return n > 0 && static_cast<std::size_t>(n) < size;
}

// "<target>.unfinished-XXXXXX" beside the target, the target's last
// component shortened (never inside a UTF-8 sequence) where the whole would
// be longer than the directory's names may be.
bool temp_name_beside(const char* target, char* temp, std::size_t size) {
  char dir[PATH_MAX];
  if (!directory_of(target, dir, sizeof dir)) return false;
  long name_max = pathconf(dir, _PC_NAME_MAX);
  if (name_max <= 0) name_max = NAME_MAX;
  const std::size_t at = last_component_at(target);
  const char* base = target + at;
  const std::size_t room = static_cast<std::size_t>(name_max) - (sizeof kTempMark - 1) - kSuffixDigits;
  std::size_t keep = std::min(std::strlen(base), room);
  while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
  const int n = std::snprintf(temp, size, "%.*s%s%06llx", static_cast<int>(at + keep), target,
                              kTempMark,
                              static_cast<unsigned long long>(next_suffix() & 0xFFFFFF));
  return n > 0 && static_cast<std::size_t>(n) < size;
}

// A file without a name in the target's directory, which a killed process
// leaves nothing of; -1 where the file system does not offer one or the
// file could not be given a name later.
int open_unnamed(const char* target) {
  char dir[PATH_MAX];
  if (!directory_of(target, dir, sizeof dir)) return -1;
  const int fd = above_standard_streams(open(dir, O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
  if (fd < 0) return -1;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  struct stat st {};
  if (stat(link, &st) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Gives the unnamed file behind fd the name `path`, which must be free.
bool link_unnamed(int fd, const char* path) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  if (linkat(AT_FDCWD, link, AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0) return true;
  if (errno == EEXIST) return false;
  const int error = errno;
  if (linkat(fd, "", AT_FDCWD, path, AT_EMPTY_PATH) == 0) return true;
  if (errno != EEXIST) errno = error;
  return false;
}

// A free target takes the file at once; an existing one is replaced whole
// by a rename from a fresh name beside it.
bool name_unnamed(int fd, const char* target) {
  if (link_unnamed(fd, target)) return true;
  if (errno != EEXIST) return false;
  char temp[PATH_MAX];
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (!temp_name_beside(target, temp, sizeof temp)) return false;
    if (!link_unnamed(fd, temp)) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (std::rename(temp, target) == 0) return true;
    unlink(temp);
    return false;
  }
  return false;
}

std::FILE* file_of(int fd, const char* temp) {
  std::FILE* file = fdopen(fd, "w+b");
  if (file == nullptr) {
    const int error = errno;
    close(fd);
    if (temp[0] != '\0') unlink(temp);
    errno = error;
  }
  return file;
}

std::FILE* refuse(int error) {
  errno = error;
  return nullptr;
}

}  // namespace

std::FILE* output_begin(const char* target, char* temp, std::size_t temp_size) {
  if (target == nullptr || target[0] == '\0' || temp_size == 0 || !replaceable(target))
    return refuse(EINVAL);
  const int fd = open_unnamed(target);
  if (fd < 0) return output_begin_named(target, temp, temp_size);
  temp[0] = '\0';
  return file_of(fd, temp);
}

std::FILE* output_begin_named(const char* target, char* temp, std::size_t temp_size) {
  if (target == nullptr || target[0] == '\0' || !replaceable(target)) return refuse(EINVAL);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (!temp_name_beside(target, temp, temp_size)) return refuse(ENAMETOOLONG);
    // O_EXCL fails on any existing name, a symbolic link included.
    const int opened = open(temp, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (opened < 0) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    const int fd = above_standard_streams(opened);
    if (fd < 0) {
      unlink(temp);
      return nullptr;
    }
    return file_of(fd, temp);
  }
  return refuse(EEXIST);
}

bool output_commit(std::FILE* file, const char* temp, const char* target) {
  bool ok = std::fflush(file) == 0 && std::ferror(file) == 0 && fsync(fileno(file)) == 0;
  ok = ok && take_permissions(fileno(file), target);
  if (temp[0] == '\0') {
    // The data are on the disk: a failing close cannot lose them any more.
    ok = ok && name_unnamed(fileno(file), target);
    std::fclose(file);
    return ok;
  }
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = replaceable(target) && std::rename(temp, target) == 0;
  if (!ok) unlink(temp);
  return ok;
}

void output_abandon(std::FILE* file, const char* temp) {
  if (file != nullptr) std::fclose(file);
  if (temp[0] != '\0') unlink(temp);
}
