// The VELMOR test plot: device and window settings, initialisation, an
// animated plot of three data series with a legend, and termination, all
// through the by-reference entry points as a Fortran program calls them.
#include <cmath>
#include <string_view>
#include <vector>

#include "cekejms.h"
#include "velmor.h"

namespace {

constexpr int kPoints = 100;
constexpr int kLegendStore = 256;

// The length of a text as a by-reference caller passes it.
std::size_t len(std::string_view text) { return text.size(); }

// The title in ISO-8859-2: the accented letters are the bytes E1 and ED.
constexpr std::string_view kTitle = "Test z\xE1" "kladn\xED" "ch procedur";

// Weights of the third series as a single-precision caller has them.
constexpr double kSinWeight = 0.3F;
constexpr double kCosWeight = 0.7F;

void level0_settings() {
  metafl_("xwin", 4);
  scrmod_("reverse", 7);
  x11mod_("nostore", 7);
  const int nx = 50, ny = 50, nw = 800, nh = 600;
  window_(&nx, &ny, &nw, &nh);
}

void axis_system() {
  ax2grf_();
  const int name_height = 40;
  hname_(&name_height);
  name_("Osa X", "X", 5, 1);
  name_("Osa Y", "Y", 5, 1);
  hname_(&name_height);
  winfnt_("Tahoma", 6);
  const int y_ticks = 5;
  ticks_(&y_ticks, "Y", 1);
  const int major = 30, minor = 15;
  ticlen_(&major, &minor);
  const int ax = 300, ay = 1800;
  axspos_(&ax, &ay);
  const double xa = 0.0, xe = 10.0, xor_ = 0.0, xstp = 1.0;
  const double ya = -1.1, ye = 1.1, yor = -1.0, ystp = 0.5;
  graf_(&xa, &xe, &xor_, &xstp, &ya, &ye, &yor, &ystp);
}

void plot_title() {
  chacod_("iso2", 4);
  winfnt_("Cambria", 7);
  const int title_height = 50;
  htitle_(&title_height);
  const int line = 3;
  titlin_(kTitle.data(), &line, len(kTitle));
  title_();
}

// 100 symbols of sin x appearing one by one.
void sine_symbols(const double* x, double* y) {
  const int symbol_height = 24;
  hsymbl_(&symbol_height);
  for (int i = 0; i < kPoints; ++i) y[i] = std::sin(x[i]);
  color_("orange", 6);
  const int plus = 3, pause = 10;
  for (int i = 0; i < kPoints; ++i) {
    rlsymb_(&plus, &x[i], &y[i]);
    cekejms(&pause);
  }
}

void cosine_curve(const double* x) {
  const double red = 0.4, green = 0.8, blue = 0.3;
  setrgb_(&red, &green, &blue);
  std::vector<double> y2(kPoints);
  for (int i = 0; i < kPoints; ++i) y2[i] = std::cos(x[i]);
  const int n = kPoints;
  curve_(x, y2.data(), &n);
}

// 99 segments of 0.3 sin x + 0.7 cos x appearing one by one.
void mixed_segments(const double* x, double* y) {
  color_("magenta", 7);
  for (int i = 0; i < kPoints; ++i)
    y[i] = std::sin(x[i]) * kSinWeight + std::cos(x[i]) * kCosWeight;
  const int pause = 5;
  for (int i = 0; i + 1 < kPoints; ++i) {
    rline_(&x[i], &y[i], &x[i + 1], &y[i + 1]);
    cekejms(&pause);
  }
}

void plot_legend(char* cbuf) {
  const int lines = 3, width = 21;
  legini_(cbuf, &lines, &width, kLegendStore);
  const int text_height = 30;
  height_(&text_height);
  const double spacing = 2.5;
  linesp_(&spacing);
  winfnt_("Arial Narrow", 12);
  const int one = 1, two = 2, three = 3;
  leglin_(cbuf, "sin(x)", &one, kLegendStore, 6);
  leglin_(cbuf, "cos(x)", &two, kLegendStore, 6);
  leglin_(cbuf, "0.3*sin(x)+0.7*cos(x)", &three, kLegendStore, 21);
  legtit_("", 0);
  const int frame_colour = 256;
  frmclr_(&frame_colour);
  const double right = 10.1, top = 1.1;
  const int nx = nxposn_(&right);
  const int ny = nyposn_(&top);
  legpos_(&nx, &ny);

  const int none = -1, solid = 0, thick = 5, plus = 3;
  color_("orange", 6);
  legpat_(&none, &thick, &plus, &none, &none, &one);
  const double red = 0.4, green = 0.8, blue = 0.3;
  setrgb_(&red, &green, &blue);
  legpat_(&solid, &thick, &none, &none, &none, &two);
  color_("magenta", 7);
  legpat_(&solid, &thick, &none, &none, &none, &three);
  color_("white", 5);
  legend_(cbuf, &three, kLegendStore);
}

}  // namespace

int main() {
  double x[kPoints];
  double y[kPoints];
  char cbuf[kLegendStore];
  for (int i = 1; i <= kPoints; ++i) x[i - 1] = i * 0.1;
  for (char& c : cbuf) c = ' ';

  level0_settings();
  velini_();
  axis_system();
  plot_title();
  sine_symbols(x, y);
  cosine_curve(x);
  mixed_segments(x, y);
  plot_legend(cbuf);
  velfin_();
  return 0;
}
