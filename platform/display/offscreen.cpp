// The off-screen desktop: windows exist only as their client surfaces, nothing
// is shown and no input arrives except what the simulated user injects.
#include <cstdio>

#include "platform/display/display.h"

namespace velmor::win::detail {
namespace {

class OffscreenDisplay final : public Display {
 public:
  explicit OffscreenDisplay(const OffscreenConfig& config) : config_(config) {}
  desktop::DisplayKind kind() const override { return desktop::DisplayKind::Offscreen; }
  int width() const override { return config_.width; }
  int height() const override { return config_.height; }
  int bits() const override { return config_.bits; }
  bool open_window(HWND, const WindowPlacement&) override { return true; }
  void close_window(HWND) override {}
  void set_title(HWND, const std::string&) override {}
  void set_visible(HWND, bool) override {}
  void raise(HWND) override {}
  void show(const std::vector<ShownArea>&) override {}
  void fetch_events(std::vector<DisplayEvent>&) override {}
  bool can_deliver_input() const override { return false; }
  void wait_for_input(int) override {}

 private:
  OffscreenConfig config_;
};

}  // namespace

std::unique_ptr<Display> make_offscreen_display(const OffscreenConfig& config,
                                                const char* note) {
  // Said once per process, however often the desktop is made afresh.
  static bool announced = false;
  if (!announced) {
    announced = true;
    std::fprintf(stderr, "%s\n", note != nullptr ? note : "velmor: no display; drawing off-screen");
  }
  return std::make_unique<OffscreenDisplay>(config);
}

}  // namespace velmor::win::detail
