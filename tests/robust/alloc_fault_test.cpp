// Failing allocations: a helper program runs two plots and lets the n-th
// allocation of the process fail, for every n the plots make. No case may
// abort; each plot either comes out complete (the reference picture and the
// reference's warnings) or reports a further warning, and the process ends
// early only for the failures that cannot be continued from, with their
// message and a non-zero code.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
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

// What one case gave: its fault (empty when it behaved) and its run.
struct Case {
  std::string fault;
  PlotRun run;
};

// Runs every stride-th case from 1 to `count`, eight at a time.
Sweep sweep_cases(long count, long stride, const std::function<Case(long)>& one_case) {
  Sweep result;
  std::mutex lock;
  std::atomic<long> next{1};
  std::vector<std::thread> workers;
  for (int w = 0; w < 8; ++w) {
    workers.emplace_back([&] {
      for (long n = next.fetch_add(stride); n <= count; n = next.fetch_add(stride)) {
        const Case c = one_case(n);
        std::lock_guard<std::mutex> guard(lock);
        if (!c.fault.empty()) result.faults.push_back("allocation " + std::to_string(n) + ": " + c.fault);
        if (c.run.out.find(" <<<< Warning  53") != std::string::npos) ++result.warned;
        if (WIFEXITED(c.run.status) && WEXITSTATUS(c.run.status) != 0) ++result.fatal;
      }
    });
  }
  for (std::thread& t : workers) t.join();
  return result;
}

Sweep sweep(const std::string& settings, const Reference& reference, long stride) {
  return sweep_cases(reference.allocations, stride, [&](long n) {
    Case c;
    c.run = run_plots(settings, n);
    c.fault = judge(c.run, reference);
    return c;
  });
}

// Every k-th case where the run is many times slower under the sanitizers;
// VELMOR_FAULT_STRIDE sets k for a longer run by hand (1: every case).
long stride_of(long plain, long sanitized) {
  if (const char* v = std::getenv("VELMOR_FAULT_STRIDE")) return std::max(1L, std::atol(v));
#if defined(__SANITIZE_ADDRESS__)
  static_cast<void>(plain);
  return sanitized;
#else
  static_cast<void>(sanitized);
  return plain;
#endif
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
  const long stride = stride_of(1, 7);
  const Sweep result = sweep(settings, reference, stride);
  for (const std::string& f : result.faults) ADD_FAILURE() << f;
  std::printf("%ld allocation cases (every %ld. run): %d warned, %d ended the process\n",
              reference.allocations, stride, result.warned, result.fatal);
}

// The mesh and the filled surface in a three-dimensional axis system, in
// both store modes: a failure within them loses the surface with warning 53
// (or 52 for the horizon of the mesh), never the plot.
TEST(AllocationFaultTest, SurfacesSurviveEveryFailedAllocation) {
  const std::string settings = "VELMOR_FAULT_SURFACES=1";
  const PlotRun clean = run_plots(settings, 0);
  ASSERT_TRUE(WIFEXITED(clean.status) && WEXITSTATUS(clean.status) == 0) << clean.out;
  EXPECT_EQ(warning_lines(clean.out), 0u) << clean.out;
  const Reference reference = reference_of(clean);
  ASSERT_GT(reference.allocations, 20) << clean.out;
  const Sweep result = sweep(settings, reference, stride_of(1, 3));
  for (const std::string& f : result.faults) ADD_FAILURE() << f;
  EXPECT_GT(result.warned, 0);
}

// ------------------------------------------------------------ plot files

constexpr const char* kFileFormats[] = {"pdf", "svg", "eps", "ps", "gif", "png", "tiff", "bmp", "ppm"};
constexpr int kFileCount = sizeof kFileFormats / sizeof kFileFormats[0];
constexpr const char* kOldFile = "the old plot";

std::string file_settings(const std::string& dir) {
  std::string formats;
  for (const char* f : kFileFormats) formats += std::string(formats.empty() ? "" : ",") + f;
  return "VELMOR_FAULT_FONTS_READY=1 VELMOR_FAULT_FILES=" + dir + " VELMOR_FAULT_FORMATS=" + formats;
}

std::string target_of(const std::string& dir, int k) { return dir + "/plot." + kFileFormats[k]; }

// The line that holds `at` taken out, with its line end.
void drop_line(std::string& text, std::size_t at) {
  const std::size_t begin = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
  const std::size_t end = text.find('\n', at);
  text.erase(begin, end == std::string::npos ? std::string::npos : end + 1 - begin);
}

// Each run of digits that follows `key` made one '#'.
void blank_numbers_after(std::string& text, const std::string& key) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    const std::size_t from = at + key.size();
    std::size_t to = from;
    while (to < text.size() && std::isdigit(static_cast<unsigned char>(text[to]))) ++to;
    if (to > from) text.replace(from, to - from, "#");
  }
}

// The file's bytes without what differs from run to run: the creation date
// of a PostScript or PDF file (an optional entry that the PDF writer leaves
// out when it has no memory for it) and so a PDF file's byte offsets, and
// the numbers in the ids of an SVG file's surfaces, which count every
// surface the process has made.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  std::string text = out.str();
  for (std::size_t at = text.find("CreationDate"); at != std::string::npos;
       at = text.find("CreationDate"))
    drop_line(text, at);
  blank_numbers_after(text, "\"surface");
  if (text.rfind("%PDF", 0) == 0) {
    // The cross-reference table to the end: the offsets where objects begin.
    const std::size_t table = text.rfind("\nxref\n");
    const std::size_t trailer = text.find("trailer", table == std::string::npos ? 0 : table);
    if (table != std::string::npos && trailer != std::string::npos)
      text.erase(table, trailer - table);
    const std::size_t start = text.rfind("startxref");
    if (start != std::string::npos) text.erase(start, text.find("%%EOF", start) - start);
  }
  return text;
}

std::size_t entry_count(const std::string& dir) {
  std::size_t n = 0;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return 0;
  while (const dirent* e = readdir(d)) n += e->d_name[0] != '.';
  closedir(d);
  return n;
}

// A directory holding the old file of every format's name.
std::string file_directory() {
  char name[] = "/tmp/velmor-alloc-files-XXXXXX";
  if (mkdtemp(name) == nullptr) return {};
  for (int k = 0; k < kFileCount; ++k) std::ofstream(target_of(name, k)) << kOldFile;
  return name;
}

// The warnings a plot's protocol counts, or its lines without a protocol.
std::size_t counted_warnings(const std::string& part) {
  const std::size_t at = part.find("Warnings: ");
  return at == std::string::npos ? warning_lines(part) : std::stoul(part.substr(at + 10));
}

struct FileReference {
  std::string file[kFileCount];
  std::size_t warnings[kFileCount] = {};
  long allocations = 0;
};

// Empty when every file of the run behaved: a plot without a further warning
// wrote its complete file; one whose file could not be made said 53 at
// velfin and left the old file, as did a plot that a fatal failure ended or
// never began; nothing else is left in the directory.
std::string judge_files(const PlotRun& run, const std::string& dir, const FileReference& reference) {
  if (!WIFEXITED(run.status)) return "ended by a signal";
  if (WEXITSTATUS(run.status) != 0 && !fatal_message(run.out))
    return "non-zero exit without a fatal message";
  if (entry_count(dir) != kFileCount) return "files left beside the plots";
  for (int k = 0; k < kFileCount; ++k) {
    const std::string format = kFileFormats[k];
    const std::string part = plot_part(run.out, k + 1);
    const std::string file = contents(target_of(dir, k));
    if (part.find("Warning  36") != std::string::npos) return format + ": a file error for want of memory";
    const bool failed = part.find("Not enough memory in velfin") != std::string::npos;
    // A plot the process did not finish, or did not reach, leaves the old file.
    if ((failed || fatal_message(part) || part.empty()) && file != kOldFile)
      return format + ": the old file replaced after a failure";
    if (fatal_message(part) || part.empty() || counted_warnings(part) > reference.warnings[k]) continue;
    if (file != reference.file[k]) return format + ": file incomplete without a warning";
  }
  return "";
}

// The reference files of a run without failures; no allocations when the
// run could not be made.
FileReference file_reference(const std::string& settings) {
  FileReference reference;
  const std::string clean_dir = file_directory();
  if (clean_dir.empty()) return reference;
  const PlotRun clean = run_plots(file_settings(clean_dir) + settings, 0);
  EXPECT_TRUE(WIFEXITED(clean.status) && WEXITSTATUS(clean.status) == 0) << clean.out;
  for (int k = 0; k < kFileCount; ++k) {
    reference.file[k] = contents(target_of(clean_dir, k));
    EXPECT_GT(reference.file[k].size(), 1000u) << kFileFormats[k];
    reference.warnings[k] = counted_warnings(plot_part(clean.out, k + 1));
  }
  reference.allocations = allocation_count(clean.out);
  std::system(("rm -rf '" + clean_dir + "'").c_str());
  return reference;
}

Sweep file_sweep(const std::string& settings, const FileReference& reference, long stride) {
  return sweep_cases(reference.allocations, stride, [&](long n) {
    Case c;
    const std::string dir = file_directory();
    if (dir.empty()) {
      c.fault = "no directory";
      return c;
    }
    c.run = run_plots(file_settings(dir) + settings, n);
    c.fault = judge_files(c.run, dir, reference);
    std::system(("rm -rf '" + dir + "'").c_str());
    return c;
  });
}

TEST(AllocationFaultTest, EveryPlotFileIsCompleteOrWarnedAndLeavesTheOldFile) {
  const FileReference reference = file_reference("");
  ASSERT_GT(reference.allocations, 1000);
  const long stride = stride_of(37, 31);
  const Sweep result = file_sweep("", reference, stride);
  for (const std::string& f : result.faults) ADD_FAILURE() << f;
  EXPECT_GT(result.warned, 0);
  std::printf("%ld allocation cases (every %ld. run): %d warned, %d ended the process\n",
              reference.allocations, stride, result.warned, result.fatal);
}

TEST(AllocationFaultTest, SurfaceFilesAreCompleteOrWarnedAndLeaveTheOldFile) {
  const std::string settings = " VELMOR_FAULT_SURFACES=1";
  const FileReference reference = file_reference(settings);
  ASSERT_GT(reference.allocations, 100);
  const long stride = stride_of(19, 61);
  const Sweep result = file_sweep(settings, reference, stride);
  for (const std::string& f : result.faults) ADD_FAILURE() << f;
  EXPECT_GT(result.warned, 0);
  std::printf("%ld allocation cases (every %ld. run): %d warned, %d ended the process\n",
              reference.allocations, stride, result.warned, result.fatal);
}

// Each allocation within one function of a library the plots use fails in
// turn: places where the library loses work for want of memory and still
// reports success. The font library's set-up leaves a module out, and a
// font library without its drivers must not draw other glyphs; cairo takes
// a clip it could not allocate for a drawing as nothing to draw.
TEST(AllocationFaultTest, FailuresWithinLibraryFunctionsLeaveCompleteOrWarnedFiles) {
  bool counted = false;
  for (const char* function : {"FT_Init_FreeType", "cairo_fill", "cairo_stroke"}) {
    SCOPED_TRACE(function);
    const std::string settings = std::string(" VELMOR_FAULT_WITHIN=") + function;
    const FileReference reference = file_reference(settings);
    counted = counted || reference.allocations > 0;
    const Sweep result = file_sweep(settings, reference, 1);
    for (const std::string& f : result.faults) ADD_FAILURE() << f;
  }
  if (!counted) GTEST_SKIP() << "C allocations are not counted in this build";
}

TEST(AllocationFaultTest, StateRecordFailureEndsTheProcessWithItsMessage) {
  const PlotRun run = run_plots("", 1);
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_NE(WEXITSTATUS(run.status), 0);
  EXPECT_NE(run.out.find(">>>> Not enough memory for global variables!"), std::string::npos)
      << run.out;
}

}  // namespace
