// A plot file that cannot be completed is not put under its name: writing
// that fails says "File error" (36), memory that runs out says "Not enough
// memory" (53), and either way the old file stays and nothing else is left.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "file/file_fixture.h"
#include "support/msg_capture.h"

namespace {

constexpr const char* kOld = "the old plot";

// Runs the test plot to `target` in a child process, with the window size
// given (0: the test program's) and `limit` set before velfin; the result
// is the number of velfin's first warning (0 for none), 100 and more for a
// child ended by a signal.
int plot_in_child(const char* device, const std::string& target, void (*limit)(), int w = 0,
                  int h = 0) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child != 0) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
  }
  test_plot_settings(device);
  if (w > 0) window(0, 0, w, h);
  setfil(target.c_str());
  velini();
  draw_test_plot();
  MsgCapture out;
  VelState* s = qqgglb();
  s->core.msg_stream = out.stream();
  s->core.protocol_mode = 0;
  limit();
  velfin();
  const std::string said = out.text();
  const std::size_t at = said.find(" <<<< Warning");
  _exit(at == std::string::npos ? 0 : std::atoi(said.c_str() + at + 13));
}

}  // namespace

TEST_F(FileTest, FileThatCannotBeWrittenSaysFileErrorAndKeepsTheOldFile) {
  for (const char* device : {"ppm", "bmp", "png", "tiff", "gif", "pdf", "svg", "eps", "ps"}) {
    SCOPED_TRACE(device);
    const std::string target = path(std::string("plot.") + device);
    std::ofstream(target) << kOld;
    testing::internal::CaptureStderr();
    // No file of the process may grow past 2 KB.
    EXPECT_EQ(plot_in_child(device, target, [] {
                signal(SIGXFSZ, SIG_IGN);
                const rlimit size{2048, 2048};
                setrlimit(RLIMIT_FSIZE, &size);
              }),
              36);
    // Warning 36 says it all: no text of a library below on standard error.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(slurp(target), kOld);
    EXPECT_EQ(entries(dir).size(), 1u);
    ASSERT_EQ(unlink(target.c_str()), 0);
  }
}

// The picture of a raster file is copied out of its surface at velfin; a
// copy that cannot be had ends the file, not the process.
TEST_F(FileTest, PictureThatFindsNoMemoryAtVelfinSaysSoAndKeepsTheOldFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's own reservations leave no room for a limit of memory";
#endif
  const std::string target = path("plot.ppm");
  std::ofstream(target) << kOld;
  // A surface of 96 MB, a picture of 72 MB.
  EXPECT_EQ(plot_in_child("ppm", target, [] {
              // Room for 40 MB more than the process has now.
              long pages = 0;
              if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
                std::fclose(f);
              }
              const rlim_t room = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (40u << 20);
              const rlimit memory{room, room};
              setrlimit(RLIMIT_AS, &memory);
            }, 6000, 4000),
            53);
  EXPECT_EQ(slurp(target), kOld);
  EXPECT_EQ(entries(dir), std::vector<std::string>{"plot.ppm"});
}
