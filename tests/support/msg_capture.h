// Collects what the library writes on a message stream, through a temporary
// file that stands in for standard output.
#pragma once

#include <cstdio>
#include <string>

class MsgCapture {
 public:
  MsgCapture() : file_(std::tmpfile()) {}
  ~MsgCapture() {
    if (file_ != nullptr) std::fclose(file_);
  }
  MsgCapture(const MsgCapture&) = delete;
  MsgCapture& operator=(const MsgCapture&) = delete;

  std::FILE* stream() const { return file_; }

  // Everything written so far.
  std::string text() const {
    std::fflush(file_);
    std::string out;
    const long end = std::ftell(file_);
    std::rewind(file_);
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) out.append(buf, n);
    std::fseek(file_, end, SEEK_SET);
    return out;
  }

 private:
  std::FILE* file_;
};
