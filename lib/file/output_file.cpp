// Creating, finishing and dropping the temporary file behind a plot file.
#include "lib/file/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kAttempts = 100;

// A target that exists must be something a file can replace.
bool replaceable(const char* target) {
  struct stat st {};
  if (lstat(target, &st) != 0) return errno == ENOENT;
  return !S_ISDIR(st.st_mode);
}

std::uint64_t next_suffix() {
  static std::uint64_t counter = 0;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(now) * 6364136223846793005ULL +
         (static_cast<std::uint64_t>(getpid()) << 20) + ++counter;
}

}  // namespace

std::FILE* output_begin(const char* target, char* temp, std::size_t temp_size) {
  if (target == nullptr || target[0] == '\0' || !replaceable(target)) return nullptr;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int n = std::snprintf(temp, temp_size, "%s.unfinished-%06llx", target,
                                static_cast<unsigned long long>(next_suffix() & 0xFFFFFF));
    if (n < 0 || static_cast<std::size_t>(n) >= temp_size) return nullptr;
    // O_EXCL fails on any existing name, a symbolic link included.
    const int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
      close(fd);
      unlink(temp);
    }
    return file;
  }
  return nullptr;
}

bool output_commit(std::FILE* file, const char* temp, const char* target) {
  bool ok = std::fflush(file) == 0 && std::ferror(file) == 0 && fsync(fileno(file)) == 0;
  ok = std::fclose(file) == 0 && ok;
  if (ok) ok = replaceable(target) && std::rename(temp, target) == 0;
  if (!ok) unlink(temp);
  return ok;
}

void output_abandon(std::FILE* file, const char* temp) {
  if (file != nullptr) std::fclose(file);
  unlink(temp);
}
