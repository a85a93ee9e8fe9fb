// The main of every test program. The library keeps per-thread state and the
// window-system layer per-process state, so each test case runs in a process
// of its own: ctest starts one process per case, and a test program started
// by hand with more than one case to run starts itself once per case.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kChildMark = "VELMOR_TEST_CASE_CHILD";

// Runs this program again with the extra arguments; its output is ours.
// Returns its exit status, or -1 when it could not be started or was killed.
int run_self(const std::vector<std::string>& args, std::string* output) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int pipe_fds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output != nullptr) {
    if (pipe(pipe_fds) != 0) return -1;
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  }
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output != nullptr) {
    close(pipe_fds[1]);
    char buf[4096];
    ssize_t n = 0;
    while ((n = read(pipe_fds[0], buf, sizeof buf)) > 0) output->append(buf, n);
    close(pipe_fds[0]);
  }
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The full names of the cases that the given arguments select, as the
// program lists them.
std::vector<std::string> selected_cases(std::vector<std::string> args) {
  args.push_back("--gtest_list_tests");
  std::string listing;
  std::vector<std::string> cases;
  if (run_self(args, &listing) != 0) return cases;
  std::string suite;
  std::size_t start = 0;
  while (start < listing.size()) {
    std::size_t end = listing.find('\n', start);
    if (end == std::string::npos) end = listing.size();
    std::string line = listing.substr(start, end - start);
    start = end + 1;
    const std::size_t comment = line.find("  #");
    if (comment != std::string::npos) line.erase(comment);
    if (line.empty()) continue;
    if (line[0] != ' ') {
      suite = line;
    } else {
      cases.push_back(suite + line.substr(line.find_first_not_of(' ')));
    }
  }
  return cases;
}

bool runs_in_process(int argc, char** argv) {
  if (std::getenv(kChildMark) != nullptr) return true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (runs_in_process(argc, argv)) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
  }
  setenv(kChildMark, "1", 1);
  const std::vector<std::string> args(argv, argv + argc);
  const std::vector<std::string> cases = selected_cases(args);
  if (cases.size() == 1) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
  }
  std::vector<std::string> failed;
  for (const std::string& name : cases) {
    std::vector<std::string> child = args;
    child.push_back("--gtest_filter=" + name);
    std::fflush(stdout);
    if (run_self(child, nullptr) != 0) failed.push_back(name);
  }
  std::printf("\n%zu test cases, each in a process of its own: %zu passed, %zu failed\n",
              cases.size(), cases.size() - failed.size(), failed.size());
  for (const std::string& name : failed) std::printf("  FAILED %s\n", name.c_str());
  return failed.empty() ? 0 : 1;
}
