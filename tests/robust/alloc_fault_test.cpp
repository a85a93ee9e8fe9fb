// Failing allocations: a helper program runs two small plots and lets the
// n-th allocation of the process fail, for every n the plots make. No case
// may abort; each plot either comes out complete (the reference picture and
// a clean protocol) or reports a warning, and the process ends early only
// for the failures that cannot be continued from, with their message and a
// non-zero code.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct PlotRun {
  int status = -1;
  std::string out;
};

PlotRun run_plots(long fail_at) {
  const std::string command = "VELMOR_DISPLAY=headless VELMOR_FAIL_ALLOCATION=" +
                              std::to_string(fail_at) + " exec " VELMOR_TEST_BIN_DIR
                              "/velmor_alloc_fault_plot 2>&1";
  PlotRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
  run.status = pclose(pipe);
  return run;
}

// The output of plot k: from its "plot k" line to the next plot's.
std::string plot_part(const std::string& out, int k) {
  const std::size_t from = out.find("plot " + std::to_string(k) + "\n");
  if (from == std::string::npos) return {};
  const std::size_t to = out.find("plot " + std::to_string(k + 1) + "\n", from);
  return out.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

std::string picture_line(const std::string& part, int k) {
  const std::string key = "picture " + std::to_string(k) + ": ";
  const std::size_t at = part.find(key);
  if (at == std::string::npos) return {};
  return part.substr(at, part.find('\n', at) - at);
}

long allocation_count(const std::string& out) {
  const std::size_t at = out.find("allocations: ");
  return at == std::string::npos ? -1 : std::stol(out.substr(at + 13));
}

bool fatal_message(const std::string& out) {
  return out.find(">>>> Not enough memory for global variables!") != std::string::npos ||
         out.find("Not enough memory for windows output") != std::string::npos;
}

// Empty when the case behaved, else what went wrong.
std::string judge(const PlotRun& run, const std::string reference[2]) {
  if (!WIFEXITED(run.status)) return "ended by a signal";
  if (WEXITSTATUS(run.status) != 0)
    return fatal_message(run.out) ? "" : "non-zero exit without a fatal message";
  for (int k = 1; k <= 2; ++k) {
    const std::string part = plot_part(run.out, k);
    if (part.find(" <<<< Warning  53") != std::string::npos) continue;
    if (part.find("END OF VELMOR") == std::string::npos) return "no protocol after plot";
    if (part.find("Warnings: 0 ") == std::string::npos) return "warnings counted but none shown";
    if (picture_line(part, k) != reference[k - 1])
      return "plot " + std::to_string(k) + " incomplete without a warning";
  }
  return "";
}

TEST(AllocationFaultTest, EveryFailedAllocationEndsInAWarningOrACompletePlot) {
  const PlotRun clean = run_plots(0);
  ASSERT_TRUE(WIFEXITED(clean.status) && WEXITSTATUS(clean.status) == 0) << clean.out;
  const std::string reference[2] = {picture_line(plot_part(clean.out, 1), 1),
                                    picture_line(plot_part(clean.out, 2), 2)};
  ASSERT_FALSE(reference[0].empty() || reference[1].empty()) << clean.out;
  ASSERT_NE(reference[0].substr(11), "0") << "the reference plot has no surface";
  const long count = allocation_count(clean.out);
  ASSERT_GT(count, 20) << clean.out;

  std::vector<std::string> faults;
  int warned = 0;
  int fatal = 0;
  for (long n = 1; n <= count; ++n) {
    const PlotRun run = run_plots(n);
    const std::string fault = judge(run, reference);
    if (!fault.empty()) faults.push_back("allocation " + std::to_string(n) + ": " + fault);
    if (run.out.find(" <<<< Warning  53") != std::string::npos) ++warned;
    if (WIFEXITED(run.status) && WEXITSTATUS(run.status) != 0) ++fatal;
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  // The first allocation is the state record: the one failure that ends the
  // process before any plot; and some failures lose drawing and warn.
  EXPECT_GE(fatal, 1);
  EXPECT_GT(warned, 0);
  std::printf("%ld allocation cases: %d warned, %d ended the process\n", count, warned, fatal);
}

TEST(AllocationFaultTest, StateRecordFailureEndsTheProcessWithItsMessage) {
  const PlotRun run = run_plots(1);
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_NE(WEXITSTATUS(run.status), 0);
  EXPECT_NE(run.out.find(">>>> Not enough memory for global variables!"), std::string::npos)
      << run.out;
}

}  // namespace
