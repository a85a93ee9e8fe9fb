// Starts a private Xvfb server for a test and stops it at the end.
//
//   XvfbServer server;                 // picks a free display number itself
//   if (!server.ok()) ...              // Xvfb missing or failed to start
//   setenv("DISPLAY", server.display().c_str(), 1);
//   server.run("xwininfo -root");      // or run a program with DISPLAY set
//
// The server listens on no TCP port and dies with the test process.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

class XvfbServer {
 public:
  static constexpr const char* kProgram = "/usr/bin/Xvfb";

  static bool installed() { return access(kProgram, X_OK) == 0; }

  // `extra` is one more server option, e.g. "-extension" with `extra_value`
  // "MIT-SHM" to start a server without shared memory.
  explicit XvfbServer(const std::string& screen = "1280x1024x24", const std::string& extra = "",
                      const std::string& extra_value = "") {
    if (!installed()) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    // Everything the child needs is made before the fork: after it, only
    // calls that are safe in a copy of a threaded process are made.
    std::string fd = std::to_string(fds[1]);
    const char* option = extra.empty() ? nullptr : extra.c_str();
    const char* value = extra_value.empty() ? nullptr : extra_value.c_str();
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(fds[0]);
      int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
      }
      // -displayfd: the server chooses a free display and writes its number
      // once it accepts connections.
      execl(kProgram, kProgram, "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
            screen.c_str(), option, value, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    if (pid_ > 0) display_ = read_display_number(fds[0]);
    close(fds[0]);
    if (display_.empty()) stop();
  }

  ~XvfbServer() { stop(); }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool ok() const { return !display_.empty(); }
  // The display name, e.g. ":93".
  const std::string& display() const { return display_; }

  // Ends the server (a test of a lost connection may call it early).
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    display_.clear();
  }

  // Processor time the server has used so far, in seconds: the scheduler's
  // nanosecond count where the kernel keeps it, else the clock ticks of
  // user and system time; 0 when neither can be read.
  double cpu_seconds() const {
    if (pid_ <= 0) return 0.0;
    const std::string dir = "/proc/" + std::to_string(pid_);
    char line[1024];
    if (read_line(dir + "/schedstat", line, sizeof line)) {
      unsigned long long ns = 0;
      if (std::sscanf(line, "%llu", &ns) == 1) return static_cast<double>(ns) * 1e-9;
    }
    if (!read_line(dir + "/stat", line, sizeof line)) return 0.0;
    // Fields 14 and 15 (user and system ticks) follow the name in brackets,
    // which may hold spaces.
    const char* rest = std::strrchr(line, ')');
    unsigned long long user = 0, system = 0;
    if (rest == nullptr ||
        std::sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user,
                    &system) != 2)
      return 0.0;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  // Runs a shell command with DISPLAY set to this server; its exit status.
  int run(const std::string& command) const {
    std::string line = "DISPLAY=" + display_ + " " + command;
    int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  static bool read_line(const std::string& path, char* line, int size) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return false;
    const bool read = std::fgets(line, size, f) != nullptr;
    std::fclose(f);
    return read;
  }

  static std::string read_display_number(int fd) {
    std::string number;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);  // a loaded machine starts it late
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 200) <= 0) continue;
      char c;
      if (read(fd, &c, 1) != 1) return "";  // the server ended without a display
      if (c == '\n') return number.empty() ? "" : ":" + number;
      number += c;
    }
    return "";
  }

  pid_t pid_ = -1;
  std::string display_;
};
