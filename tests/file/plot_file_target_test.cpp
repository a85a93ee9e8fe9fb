// What stands at a plot file's name: only a regular file (or a symbolic link
// itself) is replaced, the new file keeps the old one's permission bits, and
// every last component the file system takes can be written, also through
// the named temporary file used where files without a name are refused.
#include <sys/socket.h>
#include <sys/wait.h>
#include <sys/un.h>

#include "file/file_fixture.h"
#include "lib/file/output_file.h"
#include "support/msg_capture.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// A plot file of the smallest kind; the warnings of velini and velfin.
std::string plot_ppm(const std::string& target) {
  metafl("ppm");
  window(0, 0, 40, 30);
  setfil(target.c_str());
  CaptureStdout();
  velini();
  std::string said = GetCapturedStdout();
  VelState* s = qqgglb();
  if (s->core.level == 0) return said;
  MsgCapture out;
  s->core.msg_stream = out.stream();
  s->core.protocol_mode = 0;
  velfin();
  s->core.msg_stream = stdout;
  const std::string finish = out.text();
  return said + finish.substr(0, finish.find(" <<<<<<<<"));
}

bool make_socket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

mode_t kind_of(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

mode_t permissions_of(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

TEST_F(FileTest, ATargetThatIsNoRegularFileIsRefusedAndLeftAsItWas) {
  const struct {
    const char* name;
    bool (*make)(const std::string&);
    mode_t kind;
  } cases[] = {
      {"fifo.ppm", [](const std::string& p) { return mkfifo(p.c_str(), 0644) == 0; }, S_IFIFO},
      {"socket.ppm", make_socket, S_IFSOCK},
      // A link that leads to something no plot file may replace is not
      // replaced either: to a FIFO, and to one of the process's own streams
      // as /dev/stdout is, which a plot file put in its place would destroy.
      {"to_fifo.ppm",
       [](const std::string& p) {
         return mkfifo((p + ".fifo").c_str(), 0644) == 0 && symlink((p + ".fifo").c_str(), p.c_str()) == 0;
       },
       S_IFLNK},
      {"to_stdout.ppm", [](const std::string& p) { return symlink("/proc/self/fd/1", p.c_str()) == 0; },
       S_IFLNK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = path(c.name);
    ASSERT_TRUE(c.make(target));
    EXPECT_EQ(plot_ppm(target), " <<<< Warning  36: File error in velini!   (" + target + ")\n");
    EXPECT_EQ(qqgglb()->core.level, 0);
    EXPECT_EQ(kind_of(target), c.kind);
    ASSERT_EQ(unlink(target.c_str()), 0);
    unlink((target + ".fifo").c_str());
    EXPECT_TRUE(entries(dir).empty());
  }
}

// The replacement is a new file: the permission bits come along, a second
// hard link of the old file keeps the old contents.
TEST_F(FileTest, AReplacedFileKeepsItsPermissionBits) {
  const std::string target = path("plot.ppm");
  for (const mode_t mode : {0600, 0640, 0755}) {
    SCOPED_TRACE(mode);
    std::ofstream(target) << "old";
    ASSERT_EQ(chmod(target.c_str(), mode), 0);
    ASSERT_EQ(link(target.c_str(), path("other").c_str()), 0);
    EXPECT_EQ(plot_ppm(target), "");
    EXPECT_EQ(read_ppm(target).width, 40);
    EXPECT_EQ(permissions_of(target), mode);
    EXPECT_EQ(slurp(path("other")), "old");
    ASSERT_EQ(unlink(path("other").c_str()), 0);
    ASSERT_EQ(unlink(target.c_str()), 0);
  }
  // A new file gets what the process's file mode mask leaves of 0666.
  const mode_t mask = umask(027);
  EXPECT_EQ(plot_ppm(target), "");
  umask(mask);
  EXPECT_EQ(permissions_of(target), 0640u);
}

// A name of up to the file system's longest is written, directly and through
// the named temporary file (the one used where files without a name are
// refused), whose own name then shortens the target's.
TEST_F(FileTest, EveryLastComponentTheFileSystemTakesIsWritten) {
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  for (const std::size_t length : {238u, 250u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'p');
    EXPECT_EQ(plot_ppm(name), "");
    EXPECT_EQ(read_ppm(name).width, 40);

    char temp[512];
    std::FILE* file = output_begin_named(name.c_str(), temp, sizeof temp);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::string(temp).rfind(name.substr(0, 200), 0), 0u) << temp;
    EXPECT_LE(std::strlen(temp), 255u);
    std::fputs("named", file);
    EXPECT_TRUE(output_commit(file, temp, name.c_str()));
    EXPECT_EQ(slurp(name), "named");
    EXPECT_EQ(entries("."), std::vector<std::string>{name});
    ASSERT_EQ(unlink(name.c_str()), 0);
  }
  // One byte more than the file system takes.
  const std::string too_long(256, 'p');
  EXPECT_EQ(plot_ppm(too_long), " <<<< Warning  36: File error in velini!   (" + too_long + ")\n");
  EXPECT_TRUE(entries(".").empty());
  ASSERT_EQ(chdir(here), 0);
}

// The named temporary file keeps the permission bits too, and a target that
// became something else meanwhile is not replaced.
TEST_F(FileTest, TheNamedTemporaryFileKeepsPermissionsAndRefusesANodeAtCommit) {
  const std::string target = path("plot.ppm");
  std::ofstream(target) << "old";
  ASSERT_EQ(chmod(target.c_str(), 0600), 0);
  char temp[512];
  std::FILE* file = output_begin_named(target.c_str(), temp, sizeof temp);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(exists(temp));
  std::fputs("new", file);
  EXPECT_TRUE(output_commit(file, temp, target.c_str()));
  EXPECT_EQ(slurp(target), "new");
  EXPECT_EQ(permissions_of(target), 0600u);

  for (const bool named : {true, false}) {
    SCOPED_TRACE(named);
    ASSERT_EQ(unlink(target.c_str()), 0);
    file = named ? output_begin_named(target.c_str(), temp, sizeof temp)
                 : output_begin(target.c_str(), temp, sizeof temp);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
    EXPECT_FALSE(output_commit(file, temp, target.c_str()));
    EXPECT_EQ(kind_of(target), static_cast<mode_t>(S_IFIFO));
    EXPECT_EQ(entries(dir), std::vector<std::string>{"plot.ppm"});
  }
}

// A program that closed standard output: the plot file must not take its
// number, or the messages printed on standard output would end up inside it.
TEST_F(FileTest, APlotFileOfAProgramWithoutStandardOutputTakesNoMessages) {
  const std::string png = path("plot.png");
  const std::string named = path("named.ppm");
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(1);
    test_plot_settings("png");
    setfil(png.c_str());
    velini();
    height(-5);  // a warning on standard output while the file is open
    draw_test_plot();
    velfin();
    char temp[512];
    std::FILE* file = output_begin_named(named.c_str(), temp, sizeof temp);
    const bool apart = file != nullptr && fileno(file) > 2;
    if (file != nullptr) output_abandon(file, temp);
    _exit(apart ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the named file took the number of standard output";
  EXPECT_EQ(slurp(png).find("Warning"), std::string::npos);
  EXPECT_EQ(read_png(png).width, 800);
}
