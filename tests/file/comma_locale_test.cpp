// A program under a locale with a decimal comma gets the same vector files
// as under the C locale: every number in them keeps its decimal point.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <string>

#include "file/file_fixture.h"
#include "file/plot_kinds.h"
#include "support/comma_locale.h"

namespace {

// The file without the lines that hold the time it was written.
std::string without_dates(const std::string& text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(at, end - at);
    if (line.find("CreationDate") == std::string::npos) out += line;
    at = end;
  }
  return out;
}

// The plot written by a process of its own, as a program of the user's
// writes it: the ids the drawing library numbers its objects with start
// afresh, so two such files differ only where the locale makes them.
void plot_in_child(const char* device, const std::string& file, const char* locale) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::setlocale(LC_ALL, locale);
    plot_into(device, file, draw_plot_kinds);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << device << " in " << locale;
}

}  // namespace

TEST_F(FileTest, VectorFilesDoNotDependOnTheProcessLocale) {
  VELMOR_SKIP_WITHOUT_COMMA_LOCALE();
  const std::string comma = std::setlocale(LC_ALL, nullptr);
  for (const char* device : {"pdf", "svg", "eps", "ps"}) {
    const std::string c_file = path(std::string("c.") + device);
    const std::string comma_file = path(std::string("comma.") + device);
    ASSERT_NO_FATAL_FAILURE(plot_in_child(device, c_file, "C"));
    ASSERT_NO_FATAL_FAILURE(plot_in_child(device, comma_file, comma.c_str()));
    const std::string ours = without_dates(slurp(comma_file));
    const std::string c = without_dates(slurp(c_file));
    const auto at = std::mismatch(ours.begin(), ours.end(), c.begin(), c.end()).first - ours.begin();
    EXPECT_TRUE(ours == c) << device << " differs from byte " << at << " on: "
                           << ours.substr(static_cast<std::size_t>(at), 40);
  }
}
