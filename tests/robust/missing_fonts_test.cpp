// A system without TrueType fonts: fontconfig is given a configuration that
// lists no font folder and a root under which nothing exists, so that no
// face can be found. winfnt then reports warning 154 and the text goes on in
// the complex stroke font, exactly as if complx had been called.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "support/msg_capture.h"
#include "support/small_plot.h"
#include "velmor.h"

namespace {

// Set before the first font lookup of the process reads the configuration.
void hide_every_font() {
  const std::filesystem::path conf =
      std::filesystem::temp_directory_path() / ("velmor_no_fonts_" + std::to_string(getpid()) + ".conf");
  std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
  setenv("FONTCONFIG_FILE", conf.c_str(), 1);
  setenv("FONTCONFIG_SYSROOT", "/nonexistent-velmor-font-root", 1);
}

// One line of text, in the window font `font` or (null) the complex font.
std::uint64_t text_picture(const char* font, MsgCapture& messages, const char* text = "Osa X 0.5") {
  small_plot::open(false, true);
  qqgglb()->core.msg_stream = messages.stream();
  height(60);
  if (font != nullptr) {
    winfnt(font);
  } else {
    complx();
  }
  messag(text, 300, 400);
  sendbf();
  const std::uint64_t picture = small_plot::picture_hash();
  velfin();
  return picture;
}

TEST(MissingFontsTest, WinfntWarnsAndTheTextGoesOnInTheComplexFont) {
  hide_every_font();
  MsgCapture with_winfnt;
  const std::uint64_t fallback = text_picture("Tahoma", with_winfnt);
  MsgCapture with_complx;
  const std::uint64_t complex = text_picture(nullptr, with_complx);
  EXPECT_NE(with_winfnt.text().find(" <<<< Warning 154: Windows font could not be loaded in winfnt!"),
            std::string::npos)
      << with_winfnt.text();
  EXPECT_EQ(with_complx.text().find(" <<<< Warning"), std::string::npos) << with_complx.text();
  EXPECT_EQ(fallback, complex);
  MsgCapture blank;
  EXPECT_NE(complex, text_picture(nullptr, blank, "")) << "no text was drawn";
}

}  // namespace
