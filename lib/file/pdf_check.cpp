/*
 * Inspects a finished PDF through its descriptor with positioned reads, which leave the file
 * position where it was. The table check works backwards: from the offset near the end of the file
 * to the cross-reference table, then through its fixed-size entries to the objects they point to.
 * The image check instead scans the file from the start for a literal text.
 */
#include "lib/file/pdf_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kTailBytes = 64;
constexpr std::size_t kEntryBytes = 20;  // "oooooooooo ggggg n\r\n"

// A short read counts as a failure, so callers must ask only for bytes within the file.
bool read_at(int fd, long long at, char* out, std::size_t n) {
  return at >= 0 && pread(fd, out, n, static_cast<off_t>(at)) == static_cast<ssize_t>(n);
}

// The offset after the last "startxref", or -1.
long long xref_offset(int fd, long long size) {
  // The extra zero byte ends the text for strstr and strtoll.
  char tail[kTailBytes + 1] = {};
  const long long from = size > static_cast<long long>(kTailBytes) ? size - kTailBytes : 0;
  if (!read_at(fd, from, tail, static_cast<std::size_t>(size - from))) return -1;
  const char* mark = nullptr;
  for (const char* at = std::strstr(tail, "startxref"); at != nullptr; at = std::strstr(at + 1, "startxref"))
    mark = at;
  if (mark == nullptr) return -1;
  char* end = nullptr;
  // The mark is 9 characters long; strtoll skips the line break before the digits.
  const long long offset = std::strtoll(mark + 9, &end, 10);
  return end != mark + 9 && offset >= 0 && offset < size ? offset : -1;
}

// Whether the object of number n starts at `at`.
bool object_at(int fd, long long at, long long size, long long n) {
  char head[32] = {};
  const long long room = size - at;
  if (at < 0 || room <= 0) return false;
  // Near the end of the file fewer bytes are requested: with size 1000 and at 980, 20 instead of
  // 31.
  const std::size_t want = room < static_cast<long long>(sizeof head) - 1
                               ? static_cast<std::size_t>(room)
                               : sizeof head - 1;
  if (!read_at(fd, at, head, want)) return false;
  char expected[32];
  std::snprintf(expected, sizeof expected, "%lld 0 obj", n);
  return std::strncmp(head, expected, std::strlen(expected)) == 0;
}

}  // namespace

bool pdf_has_image(int fd) {
  constexpr char kImage[] = "/Subtype /Image";
  constexpr std::size_t kMark = sizeof kImage - 1;
  char buffer[1 << 16];
  std::size_t kept = 0;
  long long at = 0;
  for (;;) {
    const ssize_t n = pread(fd, buffer + kept, sizeof buffer - 1 - kept, static_cast<off_t>(at));
    if (n <= 0) return false;
    at += n;
    const std::size_t size = kept + static_cast<std::size_t>(n);
    if (memmem(buffer, size, kImage, kMark) != nullptr) return true;
    // The end of this piece may hold the start of the mark.
    kept = std::min(size, kMark - 1);
    // Up to 14 bytes of the 15-byte mark are carried over: enough to complete a split one. After a
    // short read the ranges may overlap, hence memmove.
    std::memmove(buffer, buffer + size - kept, kept);
  }
}

bool pdf_objects_complete(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return false;
  const long long size = st.st_size;
  const long long xref = xref_offset(fd, size);
  char head[64] = {};
  if (xref < 0 || !read_at(fd, xref, head, static_cast<std::size_t>(
                                                 size - xref < 63 ? size - xref : 63)))
    return false;
  long long first = 0;
  long long count = 0;
  if (std::sscanf(head, "xref %lld %lld", &first, &count) != 2 || first < 0 || count < 0) return false;
  // The entries follow the line "first count".
  const char* line = std::strchr(head, '\n');
  line = line != nullptr ? std::strchr(line + 1, '\n') : nullptr;
  if (line == nullptr) return false;
  // With xref at 5000 and a head of "xref\n0 12\n", the entries start at 5010.
  const long long entries = xref + (line + 1 - head);
  for (long long i = 0; i < count; ++i) {
    char entry[kEntryBytes + 1] = {};
    if (!read_at(fd, entries + i * static_cast<long long>(kEntryBytes), entry, kEntryBytes)) return false;
    // Byte 17 follows ten digits, a space, five digits and a space; entries not in use have no
    // object to check.
    if (entry[17] != 'n') continue;
    if (!object_at(fd, std::atoll(entry), size, first + i)) return false;
  }
  return true;
}
