// Every plain entry point of the library with arguments read from the input.
// Each row reads its arguments into locals, in the order written, before
// the call: a compiler may evaluate a call's arguments in any order, and an
// input (the written seeds among them) must mean the same calls everywhere.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_calls.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "velmor.h"

// Counts come from a fixed list instead of a raw integer, so an input can't ask for arrays of
// arbitrary length. The callers pass the picked value on unchanged and clamp it only when they
// size arrays, because zero and negative counts are arguments the library has to handle too.
int fuzz_count(FuzzInput& in) {
  return kFuzzCounts[in.choice(std::size(kFuzzCounts))];
}

namespace {

// An array of exactly max(n, 0) elements, or no array at all.
template <class T>
T* array_or_null(std::vector<T>& v, FuzzInput& in) {
  // One outcome in sixteen passes no array. The choice is drawn even when the vector is empty, so
  // a call uses the same number of choices whatever its count is, and a seed has to write one for
  // each array handled here.
  return in.choice(16) == 0 ? nullptr : v.data();
}

// The caller's legend buffer: exactly the nlin x nmax bytes of the legend
// that legini accepted, so that a read past its end is caught. Before any
// legini it is a single byte.
std::vector<char> g_legend(1);

// legini with a buffer of the size the call asks for; a refused call keeps
// the buffer of the legend that stands.
void call_legini(FuzzInput& in) {
  const int nlin = in.integer(), nmax = in.integer();
  // The upper limits keep the product at 10000 bytes or less, so the multiplication can't overflow
  // and a wild request allocates nothing large. A pair outside them still reaches legini
  // unchanged, with a one-byte buffer behind it.
  const bool plausible = nlin > 0 && nmax > 0 && nlin <= 100 && nmax <= 100;
  std::vector<char> fresh(plausible ? static_cast<std::size_t>(nlin) * nmax : 1);
  legini(fresh.data(), nlin, nmax);
  // legini's verdict is taken from the thread's record, not from a return value. Without a record
  // there is nothing to compare, and the standing buffer stays.
  const VelState* s = qqgglb();
  if (s == nullptr) return;
  const std::size_t accepted =
      static_cast<std::size_t>(s->legend.legend_nlin) * s->legend.legend_nmax;
  // For 3 lines of 20 characters fresh has 60 bytes, and it takes over only if the record now also
  // describes 60 bytes. Swapping instead of copying keeps the very storage that legini was handed
  // alive in g_legend, while the former buffer is freed when fresh goes out of scope.
  if (plausible && accepted == fresh.size()) g_legend.swap(fresh);
}

// The layout in the input is the count, all x values, all y values, then one null choice per
// array. For n = 3 that is a count, six reals and two choices.
void call_curve(FuzzInput& in) {
  const int n = fuzz_count(in);
  // Only the array size is clamped: with n = -1 both vectors are empty, yet curve still receives
  // -1.
  std::vector<double> x = in.reals(n > 0 ? n : 0);
  std::vector<double> y = in.reals(n > 0 ? n : 0);
  const double* px = array_or_null(x, in);
  const double* py = array_or_null(y, in);
  curve(px, py, n);
}

void call_graf(FuzzInput& in) {
  double v[8];
  // Filling the array in index order fixes which real becomes which argument. The eight values are
  // two groups of four, one per axis, as in the seed 0, 10, 0, 2 for X and the same again for Y.
  for (double& d : v) d = in.real();
  graf(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

// File names stay inside the fuzz run's scratch directory.
std::string scratch_file_name(FuzzInput& in) {
  std::string name = in.text();
  for (char& c : name) {
    // The working directory is the scratch directory set up by fuzz_session_start, so a name
    // without slashes can't lead into another directory's files: "/tmp/x" becomes "_tmp_x" and
    // "../a" becomes ".._a".
    if (c == '/') c = '_';
  }
  return name;
}

void call_myline(FuzzInput& in) {
  const int n = fuzz_count(in);
  // The vector has to outlive the call to myline, since pattern points into it. The same holds for
  // the arrays in the other helpers here.
  std::vector<int> v = in.integers(n > 0 ? n : 0);
  const int* pattern = array_or_null(v, in);
  myline(pattern, n);
}

// n reals, or no array at all.
struct Reals {
  std::vector<double> v;
  // Clamping here lets the callers hand over any count. The values are read during construction,
  // so the order in which Reals objects are declared is the order of their values in the input.
  Reals(FuzzInput& in, int n) : v(in.reals(n > 0 ? n : 0)) {}
};

// Serves both area rows, which differ in element type only: the count, the x values, the y values
// and two null choices come in the same order on either path.
void call_area(FuzzInput& in, bool integers) {
  const int n = fuzz_count(in);
  if (integers) {
    // The declarators of one declaration are initialised from left to right, so all of x is read
    // before y. Giving each its own line would change nothing, but swapping them would change what
    // existing inputs mean.
    std::vector<int> x = in.integers(n > 0 ? n : 0), y = in.integers(n > 0 ? n : 0);
    const int* px = array_or_null(x, in);
    const int* py = array_or_null(y, in);
    areaf(px, py, n);
    return;
  }
  Reals x(in, n), y(in, n);
  const double* px = array_or_null(x.v, in);
  const double* py = array_or_null(y.v, in);
  dareaf(px, py, n);
}

// The two curves have independent counts, so their lengths may differ, as in the seed with 4 and 3
// points. Each count stands directly before its own coordinates, and the four null choices follow
// after both curves.
void call_fillcv(FuzzInput& in) {
  const int n1 = fuzz_count(in);
  Reals x1(in, n1), y1(in, n1);
  const int n2 = fuzz_count(in);
  Reals x2(in, n2), y2(in, n2);
  const double* px1 = array_or_null(x1.v, in);
  const double* py1 = array_or_null(y1.v, in);
  const double* px2 = array_or_null(x2.v, in);
  const double* py2 = array_or_null(y2.v, in);
  fillcv(px1, py1, n1, px2, py2, n2);
}

void call_fillbs(FuzzInput& in) {
  const int n = fuzz_count(in);
  Reals x(in, n), y(in, n);
  const double* px = array_or_null(x.v, in);
  const double* py = array_or_null(y.v, in);
  // The base is read after the null choices, not next to the coordinates. The fillbs seed writes
  // its last real in that place, and moving this line would shift what the seed means.
  const double base = in.real();
  fillbs(px, py, n, base);
}

// Both error bar routines share this signature, so one reader serves them. Their input is the
// count, x, y, the lower errors, the choice of symmetry, the upper errors if there are any, and
// three null choices.
void call_errors(FuzzInput& in, void (*f)(const double*, const double*, const double*,
                                          const double*, int)) {
  const int n = fuzz_count(in);
  Reals x(in, n), y(in, n), e1(in, n);
  // Symmetric bars pass one array twice.
  Reals e2(in, in.choice(2) == 0 ? 0 : n);
  // An empty e2 means symmetric bars, and upper then points at the lower errors. That is also the
  // case for a count of zero or less, whatever the choice was. No null choice is drawn for upper,
  // so it can be an array while lower is null.
  const double* upper = e2.v.empty() ? e1.v.data() : e2.v.data();
  const double* px = array_or_null(x.v, in);
  const double* py = array_or_null(y.v, in);
  const double* lower = array_or_null(e1.v, in);
  f(px, py, lower, upper, n);
}

void call_bars(FuzzInput& in, bool from_base) {
  const int n = fuzz_count(in);
  // All three arrays are read for both routines, which keeps the layout the same up to this point.
  // barbas has no use for v1, so its seed fills that place with four zeros.
  Reals p(in, n), v1(in, n), v2(in, n);
  if (from_base) {
    const double* pp = array_or_null(p.v, in);
    const double* pv = array_or_null(v2.v, in);
    // As for fillbs, the base comes after the null choices.
    const double base = in.real();
    barbas(pp, pv, n, base);
  } else {
    const double* pp = array_or_null(p.v, in);
    const double* pv1 = array_or_null(v1.v, in);
    const double* pv2 = array_or_null(v2.v, in);
    barrng(pp, pv1, pv2, n);
  }
}

// Histograms get edges and counts arrays of exactly nbin + 1 and nbin values.
void call_histogram(FuzzInput& in, bool by_edges) {
  const int n = fuzz_count(in), nbin = fuzz_count(in);
  // Bins need one edge more than their number: 4 bins take 5 edges, and 0 bins still take 1. Only
  // a negative nbin gives no edges. They are read for histbn as well, which doesn't get them, so
  // its seed with 5 bins writes 6 unused values.
  Reals x(in, n), edges(in, nbin >= 0 ? nbin + 1 : 0);
  // The counts are output, so they start as zeros and take nothing from the input.
  std::vector<double> counts(nbin > 0 ? nbin : 0);
  if (by_edges) {
    const double* px = array_or_null(x.v, in);
    const double* pedges = array_or_null(edges.v, in);
    double* pcounts = array_or_null(counts, in);
    histog(px, n, pedges, nbin, pcounts);
  } else {
    // The limits are read before the null choices here, unlike the base of the bars.
    const double lo = in.real(), hi = in.real();
    const double* px = array_or_null(x.v, in);
    double* pcounts = array_or_null(counts, in);
    histbn(px, n, lo, hi, nbin, pcounts);
  }
}

// A grid of exactly nx x ny values (none when either count is not
// positive) with its coordinates.
struct GridInput {
  int nx, ny;
  // Members are initialised in the order they are declared, not in the order of the initialiser
  // list, so this line decides that the input holds x, then y, then z. A 5 x 5 grid reads 5, 5 and
  // 25 reals; with nx = -1 and ny = 3 only the three y values are read.
  Reals x, y, z;
  GridInput(FuzzInput& in, int nx_, int ny_)
      : nx(nx_), ny(ny_), x(in, nx_), y(in, ny_), z(in, nx_ > 0 && ny_ > 0 ? nx_ * ny_ : 0) {}
};

void call_contour(FuzzInput& in, void (*f)(const double*, int, const double*, int,
                                           const double*, const double*, int)) {
  // All three counts come first, ahead of the grid and the levels, so the number of levels stands
  // before the coordinates although the routine takes it last.
  const int nx = fuzz_count(in), ny = fuzz_count(in), nlev = fuzz_count(in);
  GridInput g(in, nx, ny);
  Reals levels(in, nlev);
  const double* px = array_or_null(g.x.v, in);
  const double* py = array_or_null(g.y.v, in);
  const double* pz = array_or_null(g.z.v, in);
  const double* plevels = array_or_null(levels.v, in);
  f(px, nx, py, ny, pz, plevels, nlev);
}

void call_surface(FuzzInput& in, void (*f)(const double*, int, const double*, int,
                                           const double*)) {
  // This is the layout of the contours without the levels: two counts, the grid and three null
  // choices.
  const int nx = fuzz_count(in), ny = fuzz_count(in);
  GridInput g(in, nx, ny);
  const double* px = array_or_null(g.x.v, in);
  const double* py = array_or_null(g.y.v, in);
  const double* pz = array_or_null(g.z.v, in);
  f(px, nx, py, ny, pz);
}

void call_colimg(FuzzInput& in) {
  const int nx = fuzz_count(in), ny = fuzz_count(in);
  // An image has no coordinate arrays, only its nx x ny values. The four reals that follow give
  // its extent in axis units and come before the single null choice.
  Reals z(in, nx > 0 && ny > 0 ? nx * ny : 0);
  double c[4];
  for (double& v : c) v = in.real();
  const double* pz = array_or_null(z.v, in);
  colimg(pz, nx, ny, c[0], c[1], c[2], c[3]);
}

void call_graf3d(FuzzInput& in) {
  double v[12];
  // Three groups of four, for X, Y and Z in turn, laid out like those of graf.
  for (double& d : v) d = in.real();
  graf3d(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
}

void call_curv3d(FuzzInput& in) {
  const int n = fuzz_count(in);
  Reals x(in, n), y(in, n), z(in, n);
  const double* px = array_or_null(x.v, in);
  const double* py = array_or_null(y.v, in);
  const double* pz = array_or_null(z.v, in);
  curv3d(px, py, pz, n);
}

}  // namespace

// An input picks a row by its position, so inserting, removing or moving a row changes which calls
// stored inputs make; the seeds have to be written again. Seeds name their calls by the strings
// here, and fuzz_seeds compares those names with the trace, so a row's string has to match its
// call. That tool also refuses a table of more than 256 rows.
const FuzzCall kPlainCalls[] = {
    {"metafl", [](FuzzInput& in) { metafl(in.text().c_str()); }},
    {"window",
     [](FuzzInput& in) {
       const int x = in.integer(), y = in.integer(), w = in.integer(), h = in.integer();
       window(x, y, w, h);
     }},
    {"scrmod", [](FuzzInput& in) { scrmod(in.text().c_str()); }},
    {"x11mod", [](FuzzInput& in) { x11mod(in.text().c_str()); }},
    {"setfil", [](FuzzInput& in) { setfil(scratch_file_name(in).c_str()); }},
    {"velini", [](FuzzInput&) { velini(); }},
    {"velfin", [](FuzzInput&) { velfin(); }},
    {"erase", [](FuzzInput&) { erase(); }},
    {"getver", [](FuzzInput&) { (void)getver(); }},
    {"getplv", [](FuzzInput&) { (void)getplv(); }},
    {"vellog", [](FuzzInput&) { vellog(); }},
    {"sendbf", [](FuzzInput&) { sendbf(); }},
    {"winupd", [](FuzzInput&) { winupd(); }},
    {"line",
     [](FuzzInput& in) {
       const int a = in.integer(), b = in.integer(), c = in.integer(), d = in.integer();
       line(a, b, c, d);
     }},
    {"lintyp", [](FuzzInput& in) { lintyp(in.integer()); }},
    {"solid", [](FuzzInput&) { solid(); }},
    {"dot", [](FuzzInput&) { dot(); }},
    {"dash", [](FuzzInput&) { dash(); }},
    {"chndsh", [](FuzzInput&) { chndsh(); }},
    {"chndot", [](FuzzInput&) { chndot(); }},
    {"dashm", [](FuzzInput&) { dashm(); }},
    {"dotl", [](FuzzInput&) { dotl(); }},
    {"dashl", [](FuzzInput&) { dashl(); }},
    {"myline", call_myline},
    {"color", [](FuzzInput& in) { color(in.text().c_str()); }},
    {"setrgb",
     [](FuzzInput& in) {
       const double r = in.real(), g = in.real(), b = in.real();
       setrgb(r, g, b);
     }},
    {"setvlt", [](FuzzInput& in) { setvlt(in.text().c_str()); }},
    {"intrgb",
     [](FuzzInput& in) {
       const double r = in.real(), g = in.real(), b = in.real();
       (void)intrgb(r, g, b);
     }},
    {"hsymbl", [](FuzzInput& in) { hsymbl(in.integer()); }},
    {"symbol",
     [](FuzzInput& in) {
       const int n = in.integer(), x = in.integer(), y = in.integer();
       symbol(n, x, y);
     }},
    {"height", [](FuzzInput& in) { height(in.integer()); }},
    {"angle", [](FuzzInput& in) { angle(in.integer()); }},
    {"chacod", [](FuzzInput& in) { chacod(in.text().c_str()); }},
    {"linesp", [](FuzzInput& in) { linesp(in.real()); }},
    {"messag",
     [](FuzzInput& in) {
       // The string needs a local of its own because more reads follow it, and the pointer from
       // c_str is valid only while the string lives.
       const std::string text = in.text();
       const int x = in.integer(), y = in.integer();
       messag(text.c_str(), x, y);
     }},
    {"winfnt", [](FuzzInput& in) { winfnt(in.text().c_str()); }},
    {"velalf", [](FuzzInput&) { velalf(); }},
    {"complx", [](FuzzInput&) { complx(); }},
    {"x11fnt", [](FuzzInput& in) { x11fnt(in.text().c_str()); }},
    {"axspos",
     [](FuzzInput& in) {
       const int x = in.integer(), y = in.integer();
       axspos(x, y);
     }},
    {"graf", call_graf},
    {"endgrf", [](FuzzInput&) { endgrf(); }},
    {"ax2grf", [](FuzzInput&) { ax2grf(); }},
    {"nxposn", [](FuzzInput& in) { (void)nxposn(in.real()); }},
    {"nyposn", [](FuzzInput& in) { (void)nyposn(in.real()); }},
    {"ticks",
     [](FuzzInput& in) {
       const int n = in.integer();
       const std::string axes = in.text();
       ticks(n, axes.c_str());
     }},
    {"ticlen",
     [](FuzzInput& in) {
       const int a = in.integer(), b = in.integer();
       ticlen(a, b);
     }},
    {"name",
     [](FuzzInput& in) {
       const std::string text = in.text(), axes = in.text();
       name(text.c_str(), axes.c_str());
     }},
    {"hname", [](FuzzInput& in) { hname(in.integer()); }},
    {"page",
     [](FuzzInput& in) {
       const int x = in.integer(), y = in.integer();
       page(x, y);
     }},
    {"winsiz",
     [](FuzzInput& in) {
       const int w = in.integer(), h = in.integer();
       winsiz(w, h);
     }},
    {"axslen",
     [](FuzzInput& in) {
       const int x = in.integer(), y = in.integer();
       axslen(x, y);
     }},
    {"scltyp",
     [](FuzzInput& in) {
       const std::string type = in.text(), axes = in.text();
       scltyp(type.c_str(), axes.c_str());
     }},
    {"labdec",
     [](FuzzInput& in) {
       const int n = in.integer();
       const std::string axes = in.text();
       labdec(n, axes.c_str());
     }},
    {"labfmt",
     [](FuzzInput& in) {
       const std::string format = in.text(), axes = in.text();
       labfmt(format.c_str(), axes.c_str());
     }},
    {"labtxt",
     [](FuzzInput& in) {
       const std::string texts = in.text(), axes = in.text();
       labtxt(texts.c_str(), axes.c_str());
     }},
    {"grid",
     [](FuzzInput& in) {
       const std::string option = in.text(), axes = in.text();
       grid(option.c_str(), axes.c_str());
     }},
    {"curve", call_curve},
    {"rline",
     [](FuzzInput& in) {
       const double a = in.real(), b = in.real(), c = in.real(), d = in.real();
       rline(a, b, c, d);
     }},
    {"rlsymb",
     [](FuzzInput& in) {
       const int n = in.integer();
       const double x = in.real(), y = in.real();
       rlsymb(n, x, y);
     }},
    {"titlin",
     [](FuzzInput& in) {
       const std::string text = in.text();
       const int n = in.integer();
       titlin(text.c_str(), n);
     }},
    {"htitle", [](FuzzInput& in) { htitle(in.integer()); }},
    {"title", [](FuzzInput&) { title(); }},
    {"legini", call_legini},
    {"leglin",
     [](FuzzInput& in) {
       // The library gets the current legend buffer, whichever legini call it stems from, or the
       // single byte if none was accepted. The line number k is passed unchecked, so values
       // outside the legend reach leglin as well.
       const std::string text = in.text();
       const int k = in.integer();
       leglin(g_legend.data(), text.c_str(), k);
     }},
    {"legtit", [](FuzzInput& in) { legtit(in.text().c_str()); }},
    {"legpat",
     [](FuzzInput& in) {
       int v[6];
       for (int& i : v) i = in.integer();
       legpat(v[0], v[1], v[2], v[3], v[4], v[5]);
     }},
    {"legpos",
     [](FuzzInput& in) {
       const int x = in.integer(), y = in.integer();
       legpos(x, y);
     }},
    {"frmclr", [](FuzzInput& in) { frmclr(in.integer()); }},
    {"nxlegn", [](FuzzInput&) { (void)nxlegn(g_legend.data()); }},
    {"nylegn", [](FuzzInput&) { (void)nylegn(g_legend.data()); }},
    {"legend", [](FuzzInput& in) { legend(g_legend.data(), in.integer()); }},
    {"penwid", [](FuzzInput& in) { penwid(in.integer()); }},
    {"crvthk", [](FuzzInput& in) { crvthk(in.integer()); }},
    {"crvmrk",
     [](FuzzInput& in) {
       const int nsym = in.integer(), nstep = in.integer();
       const std::string option = in.text();
       crvmrk(nsym, nstep, option.c_str());
     }},
    {"shdpat", [](FuzzInput& in) { shdpat(in.integer()); }},
    {"mypat",
     [](FuzzInput& in) {
       const int a = in.integer(), b = in.integer(), c = in.integer();
       mypat(a, b, c);
     }},
    {"areaf", [](FuzzInput& in) { call_area(in, true); }},
    {"dareaf", [](FuzzInput& in) { call_area(in, false); }},
    {"fillcv", call_fillcv},
    {"fillbs", call_fillbs},
    {"errbar", [](FuzzInput& in) { call_errors(in, errbar); }},
    {"errhbr", [](FuzzInput& in) { call_errors(in, errhbr); }},
    {"errcap", [](FuzzInput& in) { errcap(in.integer()); }},
    {"finmod", [](FuzzInput& in) { finmod(in.text().c_str()); }},
    {"finkey", [](FuzzInput& in) { finkey(in.text().c_str()); }},
    {"findly", [](FuzzInput& in) { findly(in.integer()); }},
    {"msgmod", [](FuzzInput& in) { msgmod(in.text().c_str()); }},
    {"prtmod", [](FuzzInput& in) { prtmod(in.text().c_str()); }},
    {"errout", [](FuzzInput& in) { errout(in.text().c_str()); }},
    {"errnam", [](FuzzInput& in) { errnam(scratch_file_name(in).c_str()); }},
    {"barrng", [](FuzzInput& in) { call_bars(in, false); }},
    {"barbas", [](FuzzInput& in) { call_bars(in, true); }},
    {"barwth", [](FuzzInput& in) { barwth(in.real()); }},
    {"barori", [](FuzzInput& in) { barori(in.text().c_str()); }},
    {"bargrp",
     [](FuzzInput& in) {
       const int n = in.integer();
       const double gap = in.real();
       bargrp(n, gap);
     }},
    {"barout", [](FuzzInput& in) { barout(in.integer()); }},
    {"histog", [](FuzzInput& in) { call_histogram(in, true); }},
    {"histbn", [](FuzzInput& in) { call_histogram(in, false); }},
    {"hstmod", [](FuzzInput& in) { hstmod(in.text().c_str()); }},
    {"conlin", [](FuzzInput& in) { call_contour(in, conlin); }},
    {"confil", [](FuzzInput& in) { call_contour(in, confil); }},
    {"conclr", [](FuzzInput& in) { conclr(in.text().c_str()); }},
    {"conlab", [](FuzzInput& in) { conlab(in.text().c_str()); }},
    {"conpat", [](FuzzInput& in) { conpat(in.text().c_str()); }},
    {"colimg", call_colimg},
    {"zscale",
     [](FuzzInput& in) {
       const double a = in.real(), b = in.real();
       zscale(a, b);
     }},
    {"clrbar",
     [](FuzzInput& in) {
       const double a = in.real(), b = in.real();
       clrbar(a, b);
     }},
    {"clrpos",
     [](FuzzInput& in) {
       const int x = in.integer(), y = in.integer(), w = in.integer(), h = in.integer();
       clrpos(x, y, w, h);
     }},
    {"box3d",
     [](FuzzInput& in) {
       const double a = in.real(), b = in.real(), c = in.real();
       box3d(a, b, c);
     }},
    {"view3d",
     [](FuzzInput& in) {
       const double a = in.real(), b = in.real(), c = in.real();
       view3d(a, b, c);
     }},
    {"graf3d", call_graf3d},
    {"curv3d", call_curv3d},
    {"sym3d",
     [](FuzzInput& in) {
       // The symbol number is read before the coordinates, matching the seed that writes the
       // integer 3 and then three zeros.
       const int n = in.integer();
       const double a = in.real(), b = in.real(), c = in.real();
       sym3d(n, a, b, c);
     }},
    {"surmsh", [](FuzzInput& in) { call_surface(in, surmsh); }},
    {"surclr", [](FuzzInput& in) { call_surface(in, surclr); }},
    {"surlin", [](FuzzInput& in) { surlin(in.text().c_str()); }},
    {"thrini", [](FuzzInput& in) { (void)thrini(in.integer()); }},
    {"thrfin", [](FuzzInput&) { thrfin(); }},
};

// Taken from the array itself, so it follows the table when rows are added. It has to stand after
// the table, where the array's size is known.
const std::size_t kPlainCallCount = std::size(kPlainCalls);

// fuzz_session_run calls this before an input's first call, not after its last, so the buffer is
// still there while an open plot is being ended. Without it, an input would begin with the legend
// buffer of the one before.
void fuzz_plain_reset() { g_legend.assign(1, 0); }
