// Failing allocations: a helper program runs two plots and lets the n-th
// allocation of the process fail, for every n the plots make. No case may
// abort; each plot either comes out complete (the reference picture and the
// reference's warnings) or reports a further warning, and the process ends
// early only for the failures that cannot be continued from, with their
// message and a non-zero code.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct PlotRun {
  int status = -1;
  std::string out;
};

// `settings` are environment settings of the helper: which plots it draws
// and which allocations count.
PlotRun run_plots(const std::string& settings, long fail_at) {
  const std::string command = "VELMOR_DISPLAY=headless " + settings +
                              " VELMOR_FAIL_ALLOCATION=" + std::to_string(fail_at) +
                              " exec " VELMOR_TEST_BIN_DIR "/velmor_alloc_fault_plot 2>&1";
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

std::size_t warning_lines(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = text.find(" <<<< Warning"); at != std::string::npos;
       at = text.find(" <<<< Warning", at + 1))
    ++n;
  return n;
}

long allocation_count(const std::string& out) {
  const std::size_t at = out.find("allocations: ");
  return at == std::string::npos ? -1 : std::stol(out.substr(at + 13));
}

bool fatal_message(const std::string& out) {
  return out.find(">>>> Not enough memory for global variables!") != std::string::npos ||
         out.find("Not enough memory for windows output") != std::string::npos;
}

struct Reference {
  std::string picture[2];
  std::size_t warnings[2] = {0, 0};
  long allocations = 0;
};

Reference reference_of(const PlotRun& clean) {
  Reference r;
  for (int k = 1; k <= 2; ++k) {
    const std::string part = plot_part(clean.out, k);
    r.picture[k - 1] = picture_line(part, k);
    r.warnings[k - 1] = warning_lines(part);
  }
  r.allocations = allocation_count(clean.out);
  return r;
}

// Empty when the case behaved, else what went wrong.
std::string judge(const PlotRun& run, const Reference& reference) {
  if (!WIFEXITED(run.status)) return "ended by a signal";
  if (WEXITSTATUS(run.status) != 0)
    return fatal_message(run.out) ? "" : "non-zero exit without a fatal message";
  for (int k = 1; k <= 2; ++k) {
    const std::string part = plot_part(run.out, k);
    if (warning_lines(part) > reference.warnings[k - 1]) continue;
    if (part.find("END OF VELMOR") == std::string::npos) return "no protocol after plot";
    if (picture_line(part, k) != reference.picture[k - 1])
      return "plot " + std::to_string(k) + " incomplete without a warning";
  }
  return "";
}

struct Sweep {
  std::vector<std::string> faults;
  int warned = 0;
  int fatal = 0;
};

// Runs every stride-th case from 1 to the reference's count, eight at a time.
Sweep sweep(const std::string& settings, const Reference& reference, long stride) {
  Sweep result;
  std::mutex lock;
  std::atomic<long> next{1};
  std::vector<std::thread> workers;
  for (int w = 0; w < 8; ++w) {
    workers.emplace_back([&] {
      for (long n = next.fetch_add(stride); n <= reference.allocations; n = next.fetch_add(stride)) {
        const PlotRun run = run_plots(settings, n);
        const std::string fault = judge(run, reference);
        std::lock_guard<std::mutex> guard(lock);
        if (!fault.empty()) result.faults.push_back("allocation " + std::to_string(n) + ": " + fault);
        if (run.out.find(" <<<< Warning  53") != std::string::npos) ++result.warned;
        if (WIFEXITED(run.status) && WEXITSTATUS(run.status) != 0) ++result.fatal;
      }
    });
  }
  for (std::thread& t : workers) t.join();
  return result;
}

TEST(AllocationFaultTest, EveryFailedAllocationEndsInAWarningOrACompletePlot) {
  const PlotRun clean = run_plots("", 0);
  ASSERT_TRUE(WIFEXITED(clean.status) && WEXITSTATUS(clean.status) == 0) << clean.out;
  const Reference reference = reference_of(clean);
  ASSERT_FALSE(reference.picture[0].empty() || reference.picture[1].empty()) << clean.out;
  ASSERT_NE(reference.picture[0].substr(11), "0") << "the reference plot has no surface";
  ASSERT_GT(reference.allocations, 20) << clean.out;

  const Sweep result = sweep("", reference, 1);
  for (const std::string& f : result.faults) ADD_FAILURE() << f;
  // The first allocation is the state record: a failure that ends the
  // process before any plot; and some failures lose drawing and warn.
  EXPECT_GE(result.fatal, 1);
  EXPECT_GT(result.warned, 0);
  std::printf("%ld allocation cases: %d warned, %d ended the process\n", reference.allocations,
              result.warned, result.fatal);
}

// The test program's whole plot, window fonts included. Only the C++
// allocations fail here: the font libraries do not all survive a failed
// malloc of their own. The sanitizer build, many times slower, takes every
// seventh case.
TEST(AllocationFaultTest, WholeTestPlotSurvivesEveryFailedAllocation) {
  const std::string settings = "VELMOR_FAULT_TEST_PLOT=1 VELMOR_FAULT_NEW_ONLY=1";
  const PlotRun clean = run_plots(settings, 0);
  ASSERT_TRUE(WIFEXITED(clean.status) && WEXITSTATUS(clean.status) == 0) << clean.out;
  const Reference reference = reference_of(clean);
  ASSERT_GT(reference.allocations, 100) << clean.out;
#if defined(__SANITIZE_ADDRESS__)
  const long stride = 7;
#else
  const long stride = 1;
#endif
  const Sweep result = sweep(settings, reference, stride);
  for (const std::string& f : result.faults) ADD_FAILURE() << f;
  std::printf("%ld allocation cases (every %ld. run): %d warned, %d ended the process\n",
              reference.allocations, stride, result.warned, result.fatal);
}

TEST(AllocationFaultTest, StateRecordFailureEndsTheProcessWithItsMessage) {
  const PlotRun run = run_plots("", 1);
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_NE(WEXITSTATUS(run.status), 0);
  EXPECT_NE(run.out.find(">>>> Not enough memory for global variables!"), std::string::npos)
      << run.out;
}

}  // namespace
