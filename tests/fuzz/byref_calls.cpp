// Every by-reference entry point with arguments read from the input. Texts
// come as the by-reference caller passes them: exactly as many bytes as the
// hidden length says, with no terminator, in a buffer of that size.
// As in the plain table, every argument is read before the call, in the
// order written.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_calls.h"
#include "lib/core/registry.h"
#include "lib/core/state.h"
#include "velmor.h"

namespace {

// A text as a by-reference caller passes it, in a buffer of exactly its
// hidden length with no terminator: as it stands, padded with blanks to the
// declared length of a Fortran variable, or padded with zero bytes as a C
// caller's fixed array is. The length may also claim less than the bytes
// there are, or be a negative 32- or 64-bit integer as a caller of the wrong
// convention passes it.
struct RefText {
  // Owns the buffer for as long as the RefText lives, so a caller must keep the object until the
  // routine has returned.
  std::unique_ptr<char[]> bytes;
  // The bytes really there, text plus padding. Loops over the buffer must use this and not length,
  // which may claim far more.
  std::size_t size = 0;
  // What the routine is told, passed as its hidden length. It may be smaller or larger than size.
  std::size_t length = 0;

  // Reads the text first, then the byte that chooses how it is passed, then a padding byte for two
  // of the choices. FuzzSeed::text relies on this order: for "png" it writes index 2 and then 5,
  // which gives size 3 and length 3.
  explicit RefText(FuzzInput& in) {
    const std::string t = in.text();
    const std::size_t how = in.choice(16);
    // Choice 3 pads with blanks and choice 4 with zero bytes, by 1 to 80 bytes. The padding byte
    // is read for these two alone. With "png", choice 3 and a next byte of 4, five blanks follow
    // and size is 8.
    const std::size_t padding = (how == 3 || how == 4) ? 1 + in.choice(80) : 0;
    size = t.size() + padding;
    // The honest length, which stands for choices 3 to 15; choices 0 to 2 replace it below.
    length = size;
    // An empty text still gets one byte of storage, while its size stays 0.
    bytes = std::make_unique<char[]>(size > 0 ? size : 1);
    // std::string::copy adds no terminator, and zero bytes inside the text are copied like others.
    t.copy(bytes.get(), t.size());
    for (std::size_t i = t.size(); i < size; ++i) bytes[i] = how == 3 ? ' ' : '\0';
    // All bits set, which is -1 when read as a signed integer of the same width. It reaches far
    // past the buffer, so the routine has to recognise it before using it.
    if (how == 0) length = static_cast<std::size_t>(-1);
    // Rounds down: 5 bytes are announced as 2, and a single byte as 0.
    if (how == 1) length /= 2;
    // A 32-bit -1 widened without its sign: 4294967295 where size_t has 64 bits, thus a positive
    // number there and a different case from choice 0.
    if (how == 2) length = UINT32_MAX;
  }
};

// One value behind a reference, in a heap cell of its own.
template <class T>
struct Ref {
  // The unique_ptr makes a Ref movable but not copyable, and moving it leaves the value at the
  // same address.
  std::unique_ptr<T> cell;
  explicit Ref(T v) : cell(std::make_unique<T>(v)) {}
  const T* get() const { return cell.get(); }
};

// Callers store the result in a named variable before they call the routine. Initialisers in a
// declaration run from left to right, while C++ leaves the order of evaluating function arguments
// open; reading inside the call could give one input different meanings under different compilers.
Ref<int> ref_int(FuzzInput& in) { return Ref<int>(in.integer()); }
Ref<double> ref_real(FuzzInput& in) { return Ref<double>(in.real()); }

// Hands one text to a routine whose sole arguments are the text and its hidden length. The buffer
// is freed when this returns, so the pointer is valid during the call and no longer.
void call_text(FuzzInput& in, void (*f)(const char*, std::size_t)) {
  RefText t(in);
  f(t.bytes.get(), t.length);
}

// File names stay inside the fuzz run's scratch directory.
void call_setfil(FuzzInput& in) {
  RefText t(in);
  // Runs over size, because length may be 4294967295 or more and would lead the loop out of the
  // buffer. The change is made before the call: "a/b.png" arrives as "a_b.png", with its length
  // unchanged.
  for (std::size_t i = 0; i < t.size; ++i) {
    if (t.bytes[i] == '/') t.bytes[i] = '_';
  }
  setfil_(t.bytes.get(), t.length);
}

// An error-file name, kept inside the fuzz run's scratch directory.
void call_errnam(FuzzInput& in) {
  // Takes the same steps as call_setfil: read the text, replace the slashes over the real size,
  // then pass the length as chosen, even if it is a false one.
  RefText t(in);
  for (std::size_t i = 0; i < t.size; ++i) {
    if (t.bytes[i] == '/') t.bytes[i] = '_';
  }
  errnam_(t.bytes.get(), t.length);
}

// The caller's legend buffer: nlin x nmax bytes of the legend that legini_
// accepted, or more, as a Fortran program declares it: one text long enough
// (hidden length its size) or an array of nlin texts of nmax characters
// (hidden length nmax). Before any legini_ it is a single byte.
std::unique_ptr<char[]> g_legend = std::make_unique<char[]>(1);
// Belongs to g_legend and must change together with it. It can be smaller than the buffer, since
// the array form announces the length of one line.
std::size_t g_legend_length = 1;

// Offers legini_ a new buffer and keeps it for the later legend calls if the library's state shows
// the requested dimensions afterwards. Otherwise the earlier buffer stays, as the legend in the
// state may still be the earlier one.
void call_legini(FuzzInput& in) {
  auto nlin = ref_int(in), nmax = ref_int(in);
  const int lines = *nlin.get(), chars = *nmax.get();
  // Limits the buffer to 100 x 100 bytes plus the extra, and keeps the product below from being
  // formed with negative or huge factors.
  const bool plausible = lines > 0 && chars > 0 && lines <= 100 && chars <= 100;
  // Implausible dimensions get a single byte but are still passed on, so that the routine's own
  // checks meet them.
  const std::size_t needed = plausible ? static_cast<std::size_t>(lines) * chars : 1;
  // Form 0 is one text of exactly the needed size, form 1 an array of texts, and form 2 one text
  // with 0 to 99 bytes to spare.
  const std::size_t form = in.choice(3);
  const std::size_t size = needed + (form == 2 ? in.choice(100) : 0);
  // For 4 lines of 20 characters, form 0 has size 80 and length 80, form 1 has size 80 and length
  // 20, and form 2 with 30 extra bytes has 110 for both. Form 1 with implausible dimensions falls
  // back to the size.
  const std::size_t length = form == 1 && plausible ? static_cast<std::size_t>(chars) : size;
  // make_unique fills the buffer with zero bytes, so the legend starts with defined contents.
  std::unique_ptr<char[]> fresh = std::make_unique<char[]>(size);
  legini_(fresh.get(), nlin.get(), nmax.get(), length);
  const VelState* s = qqgglb();
  // Without a state, or with implausible dimensions, the new buffer is dropped and the kept one
  // remains in use.
  if (s == nullptr || !plausible) return;
  // Equal numbers mean that the new buffer holds at least nlin x nmax bytes for the legend in the
  // state, even if an earlier call had set the same numbers.
  if (s->legend.legend_nlin == lines && s->legend.legend_nmax == chars) {
    // Frees the previous buffer, so pointers fetched from g_legend earlier are no longer valid.
    // The length has to follow at once.
    g_legend = std::move(fresh);
    g_legend_length = length;
  }
}

// An array of exactly max(n, 0) elements read from the input: a read past
// its end is caught.
template <class T>
std::unique_ptr<T[]> exact_array(FuzzInput& in, int n, T (FuzzInput::*read)()) {
  // The count itself still goes to the routine unchanged: for -1 it sees -1 together with an array
  // of no elements.
  const std::size_t size = n > 0 ? static_cast<std::size_t>(n) : 0;
  // new T[0] gives a pointer that is not null but must not be read through. The elements start
  // uninitialised and are all set by the loop below.
  std::unique_ptr<T[]> a(new T[size]);
  // The member pointer selects integer() or real(), so one helper serves both types. Once the
  // input has run out, both yield zero, and the array is still filled to its full size.
  for (std::size_t i = 0; i < size; ++i) a[i] = (in.*read)();
  return a;
}

void call_curve(FuzzInput& in) {
  // The count comes first because it fixes how many values are read for x and then for y. The
  // other array calls use the same layout.
  const int n = fuzz_count(in);
  std::unique_ptr<double[]> x = exact_array(in, n, &FuzzInput::real);
  std::unique_ptr<double[]> y = exact_array(in, n, &FuzzInput::real);
  Ref<int> count(n);
  curve_(x.get(), y.get(), count.get());
}

void call_graf(FuzzInput& in) {
  double v[8];
  // The loop fixes the reading order. The eight arguments are neighbours in one array here, not
  // separate cells.
  for (double& d : v) d = in.real();
  graf_(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
}


std::unique_ptr<double[]> reals(FuzzInput& in, int n) { return exact_array(in, n, &FuzzInput::real); }

void call_areaf(FuzzInput& in) {
  const int n = fuzz_count(in);
  // The whole of x is read before y begins; the two are not interleaved.
  auto x = exact_array(in, n, &FuzzInput::integer), y = exact_array(in, n, &FuzzInput::integer);
  Ref<int> count(n);
  areaf_(x.get(), y.get(), count.get());
}

void call_dareaf(FuzzInput& in) {
  const int n = fuzz_count(in);
  auto x = reals(in, n), y = reals(in, n);
  Ref<int> count(n);
  dareaf_(x.get(), y.get(), count.get());
}

void call_fillcv(FuzzInput& in) {
  const int n1 = fuzz_count(in);
  auto x1 = reals(in, n1), y1 = reals(in, n1);
  // The second curve has a count of its own, read after the first curve's values, so the two
  // curves may differ in length and either may be empty.
  const int n2 = fuzz_count(in);
  auto x2 = reals(in, n2), y2 = reals(in, n2);
  Ref<int> c1(n1), c2(n2);
  fillcv_(x1.get(), y1.get(), c1.get(), x2.get(), y2.get(), c2.get());
}

void call_fillbs(FuzzInput& in) {
  const int n = fuzz_count(in);
  auto x = reals(in, n), y = reals(in, n);
  Ref<int> count(n);
  // The base line follows the arrays in the input and is read even when the count is zero or
  // negative.
  auto base = ref_real(in);
  fillbs_(x.get(), y.get(), count.get(), base.get());
}

void call_errors(FuzzInput& in, void (*f)(const double*, const double*, const double*,
                                          const double*, const int*)) {
  const int n = fuzz_count(in);
  // e2 is read whether or not it is used, so the choice byte after it lies at the same place for
  // symmetric and asymmetric bars.
  auto x = reals(in, n), y = reals(in, n), e1 = reals(in, n), e2 = reals(in, n);
  Ref<int> count(n);
  // Symmetric bars pass the lower errors twice.
  const double* upper = in.choice(2) == 0 ? e1.get() : e2.get();
  // In the symmetric case both error arguments point to the same array, as they do for a caller
  // who passes one variable twice.
  f(x.get(), y.get(), e1.get(), upper, count.get());
}

// Serves both bar routines with one input layout: positions, v1, v2. Bars from a base ignore v1,
// take v2 as their values and read the base as one more number.
void call_bars(FuzzInput& in, bool from_base) {
  const int n = fuzz_count(in);
  auto p = reals(in, n), v1 = reals(in, n), v2 = reals(in, n);
  Ref<int> count(n);
  if (from_base) {
    Ref<double> base(in.real());
    barbas_(p.get(), v2.get(), count.get(), base.get());
  } else {
    barrng_(p.get(), v1.get(), v2.get(), count.get());
  }
}

// Edges and counts of exactly nbin + 1 and nbin values.
void call_histogram(FuzzInput& in, bool by_edges) {
  const int n = fuzz_count(in), nbin = fuzz_count(in);
  // Five bins need six edges and zero bins one edge; a negative count gets none. The edges are
  // read for both routines, though histbn_ does not receive them.
  auto x = reals(in, n), edges = reals(in, nbin >= 0 ? nbin + 1 : 0);
  // An output array, so nothing is read from the input for it and its elements are uninitialised
  // before the call. Its exact size exposes a write past the last bin.
  std::unique_ptr<double[]> counts(new double[nbin > 0 ? nbin : 0]);
  Ref<int> count(n), bins(nbin);
  if (by_edges) {
    histog_(x.get(), count.get(), edges.get(), bins.get(), counts.get());
  } else {
    // The limits are read in this branch alone, after the arrays.
    Ref<double> lo(in.real()), hi(in.real());
    histbn_(x.get(), count.get(), lo.get(), hi.get(), bins.get(), counts.get());
  }
}

void call_contour(FuzzInput& in, void (*f)(const double*, const int*, const double*, const int*,
                                           const double*, const double*, const int*)) {
  const int nx = fuzz_count(in), ny = fuzz_count(in), nlev = fuzz_count(in);
  // Both counts must be positive before they are multiplied, since -1 times -1 would ask for one
  // element. Counts of 3 and 4 give 12 values of z.
  auto x = reals(in, nx), y = reals(in, ny), z = reals(in, nx > 0 && ny > 0 ? nx * ny : 0);
  auto levels = reals(in, nlev);
  Ref<int> rx(nx), ry(ny), rl(nlev);
  // The order of the arguments differs from the order of reading: each count follows its array
  // here, while all three counts come first in the input.
  f(x.get(), rx.get(), y.get(), ry.get(), z.get(), levels.get(), rl.get());
}

void call_surface(FuzzInput& in, void (*f)(const double*, const int*, const double*, const int*,
                                           const double*)) {
  const int nx = fuzz_count(in), ny = fuzz_count(in);
  // The grid is sized as in call_contour: if either count is zero or negative, z has no elements,
  // while the other axis keeps its own.
  auto x = reals(in, nx), y = reals(in, ny), z = reals(in, nx > 0 && ny > 0 ? nx * ny : 0);
  Ref<int> rx(nx), ry(ny);
  f(x.get(), rx.get(), y.get(), ry.get(), z.get());
}

void call_colimg(FuzzInput& in) {
  const int nx = fuzz_count(in), ny = fuzz_count(in);
  // The image has no axis arrays. Its position comes from the four numbers read after the cells.
  auto z = reals(in, nx > 0 && ny > 0 ? nx * ny : 0);
  Ref<int> rx(nx), ry(ny);
  auto xa = ref_real(in), xe = ref_real(in), ya = ref_real(in), ye = ref_real(in);
  colimg_(z.get(), rx.get(), ry.get(), xa.get(), xe.get(), ya.get(), ye.get());
}

void call_graf3d(FuzzInput& in) {
  std::vector<Ref<double>> v;
  // A Ref can only be moved into the vector. When the vector grows, the cells stay where they are
  // and the handles alone move.
  for (int i = 0; i < 12; ++i) v.push_back(ref_real(in));
  graf3d_(v[0].get(), v[1].get(), v[2].get(), v[3].get(), v[4].get(), v[5].get(), v[6].get(),
          v[7].get(), v[8].get(), v[9].get(), v[10].get(), v[11].get());
}

void call_curv3d(FuzzInput& in) {
  const int n = fuzz_count(in);
  // Three full arrays of the same count, read one after the other.
  auto x = reals(in, n), y = reals(in, n), z = reals(in, n);
  Ref<int> count(n);
  curv3d_(x.get(), y.get(), z.get(), count.get());
}

// Reads and passes a text in the same way as call_text, for the contour and surface keywords.
void call_keyword(FuzzInput& in, void (*f)(const char*, size_t)) {
  RefText t(in);
  f(t.bytes.get(), t.length);
}

}  // namespace

// Restores the state the program starts with, buffer and length together, so that one input's
// legend does not affect the next. The library's own state is not touched here.
void fuzz_byref_reset() {
  g_legend = std::make_unique<char[]>(1);
  g_legend_length = 1;
}

// A row's position is its number in a fuzz input, so inserting or moving rows changes what stored
// inputs mean. FuzzSeed looks rows up by the plain name plus "_" and refuses a position above 255,
// as one byte chooses the call. The lambdas capture nothing, which lets them convert to plain
// function pointers.
const FuzzCall kByReferenceCalls[] = {
    {"metafl_", [](FuzzInput& in) { call_text(in, metafl_); }},
    {"window_",
     [](FuzzInput& in) {
       auto x = ref_int(in), y = ref_int(in), w = ref_int(in), h = ref_int(in);
       window_(x.get(), y.get(), w.get(), h.get());
     }},
    {"scrmod_", [](FuzzInput& in) { call_text(in, scrmod_); }},
    {"x11mod_", [](FuzzInput& in) { call_text(in, x11mod_); }},
    {"setfil_", call_setfil},
    {"velini_", [](FuzzInput&) { velini_(); }},
    {"velfin_", [](FuzzInput&) { velfin_(); }},
    {"erase_", [](FuzzInput&) { erase_(); }},
    {"sendbf_", [](FuzzInput&) { sendbf_(); }},
    {"winupd_", [](FuzzInput&) { winupd_(); }},
    {"color_", [](FuzzInput& in) { call_text(in, color_); }},
    {"setrgb_",
     [](FuzzInput& in) {
       auto r = ref_real(in), g = ref_real(in), b = ref_real(in);
       setrgb_(r.get(), g.get(), b.get());
     }},
    {"hsymbl_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       hsymbl_(n.get());
     }},
    {"line_",
     [](FuzzInput& in) {
       auto a = ref_int(in), b = ref_int(in), c = ref_int(in), d = ref_int(in);
       line_(a.get(), b.get(), c.get(), d.get());
     }},
    {"lintyp_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       lintyp_(n.get());
     }},
    {"solid_", [](FuzzInput&) { solid_(); }},
    {"dot_", [](FuzzInput&) { dot_(); }},
    {"dash_", [](FuzzInput&) { dash_(); }},
    {"chndsh_", [](FuzzInput&) { chndsh_(); }},
    {"chndot_", [](FuzzInput&) { chndot_(); }},
    {"dashm_", [](FuzzInput&) { dashm_(); }},
    {"dotl_", [](FuzzInput&) { dotl_(); }},
    {"dashl_", [](FuzzInput&) { dashl_(); }},
    {"myline_",
     [](FuzzInput& in) {
       const int n = fuzz_count(in);
       // The pattern holds exactly as many integers as the count claims, or none if the count is
       // zero or negative.
       std::unique_ptr<int[]> pattern = exact_array(in, n, &FuzzInput::integer);
       Ref<int> count(n);
       myline_(pattern.get(), count.get());
     }},
    {"setvlt_", [](FuzzInput& in) { call_text(in, setvlt_); }},
    {"intrgb_",
     [](FuzzInput& in) {
       auto r = ref_real(in), g = ref_real(in), b = ref_real(in);
       (void)intrgb_(r.get(), g.get(), b.get());
     }},
    {"symbol_",
     [](FuzzInput& in) {
       auto n = ref_int(in), x = ref_int(in), y = ref_int(in);
       symbol_(n.get(), x.get(), y.get());
     }},
    {"getver_", [](FuzzInput&) { (void)getver_(); }},
    {"getplv_", [](FuzzInput&) { (void)getplv_(); }},
    {"vellog_", [](FuzzInput&) { vellog_(); }},
    {"height_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       height_(n.get());
     }},
    {"angle_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       angle_(n.get());
     }},
    {"chacod_", [](FuzzInput& in) { call_text(in, chacod_); }},
    {"linesp_",
     [](FuzzInput& in) {
       auto x = ref_real(in);
       linesp_(x.get());
     }},
    {"messag_",
     [](FuzzInput& in) {
       RefText t(in);
       auto x = ref_int(in), y = ref_int(in);
       // The text is read first, but its hidden length goes last: Fortran compilers commonly
       // append the lengths of texts after the declared arguments.
       messag_(t.bytes.get(), x.get(), y.get(), t.length);
     }},
    {"winfnt_", [](FuzzInput& in) { call_text(in, winfnt_); }},
    {"velalf_", [](FuzzInput&) { velalf_(); }},
    {"complx_", [](FuzzInput&) { complx_(); }},
    {"x11fnt_", [](FuzzInput& in) { call_text(in, x11fnt_); }},
    {"axspos_",
     [](FuzzInput& in) {
       auto x = ref_int(in), y = ref_int(in);
       axspos_(x.get(), y.get());
     }},
    {"graf_", call_graf},
    {"endgrf_", [](FuzzInput&) { endgrf_(); }},
    {"ax2grf_", [](FuzzInput&) { ax2grf_(); }},
    {"nxposn_",
     [](FuzzInput& in) {
       auto x = ref_real(in);
       (void)nxposn_(x.get());
     }},
    {"nyposn_",
     [](FuzzInput& in) {
       auto y = ref_real(in);
       (void)nyposn_(y.get());
     }},
    {"ticks_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       RefText t(in);
       ticks_(n.get(), t.bytes.get(), t.length);
     }},
    {"ticlen_",
     [](FuzzInput& in) {
       auto a = ref_int(in), b = ref_int(in);
       ticlen_(a.get(), b.get());
     }},
    {"name_",
     [](FuzzInput& in) {
       RefText text(in), axes(in);
       // With two texts, the hidden lengths follow both pointers in the same order. Each text has
       // its own choice of how it is passed, so one length may be false while the other is right.
       name_(text.bytes.get(), axes.bytes.get(), text.length, axes.length);
     }},
    {"hname_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       hname_(n.get());
     }},
    {"page_",
     [](FuzzInput& in) {
       auto x = ref_int(in), y = ref_int(in);
       page_(x.get(), y.get());
     }},
    {"winsiz_",
     [](FuzzInput& in) {
       auto w = ref_int(in), h = ref_int(in);
       winsiz_(w.get(), h.get());
     }},
    {"axslen_",
     [](FuzzInput& in) {
       auto x = ref_int(in), y = ref_int(in);
       axslen_(x.get(), y.get());
     }},
    {"scltyp_",
     [](FuzzInput& in) {
       RefText type(in), axes(in);
       scltyp_(type.bytes.get(), axes.bytes.get(), type.length, axes.length);
     }},
    {"labdec_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       RefText axes(in);
       labdec_(n.get(), axes.bytes.get(), axes.length);
     }},
    {"labfmt_",
     [](FuzzInput& in) {
       RefText format(in), axes(in);
       labfmt_(format.bytes.get(), axes.bytes.get(), format.length, axes.length);
     }},
    {"labtxt_",
     [](FuzzInput& in) {
       RefText texts(in), axes(in);
       labtxt_(texts.bytes.get(), axes.bytes.get(), texts.length, axes.length);
     }},
    {"grid_",
     [](FuzzInput& in) {
       RefText option(in), axes(in);
       grid_(option.bytes.get(), axes.bytes.get(), option.length, axes.length);
     }},
    {"curve_", call_curve},
    {"rline_",
     [](FuzzInput& in) {
       auto a = ref_real(in), b = ref_real(in), c = ref_real(in), d = ref_real(in);
       rline_(a.get(), b.get(), c.get(), d.get());
     }},
    {"rlsymb_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       // A second declaration is needed because one auto cannot stand for both Ref<int> and
       // Ref<double>. The integer is still read first.
       auto x = ref_real(in), y = ref_real(in);
       rlsymb_(n.get(), x.get(), y.get());
     }},
    {"titlin_",
     [](FuzzInput& in) {
       RefText t(in);
       auto n = ref_int(in);
       titlin_(t.bytes.get(), n.get(), t.length);
     }},
    {"htitle_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       htitle_(n.get());
     }},
    {"title_", [](FuzzInput&) { title_(); }},
    {"legini_", call_legini},
    {"leglin_",
     [](FuzzInput& in) {
       // The buffer comes from the last legini_ that was kept, or is the single starting byte, so
       // this row also reaches leglin_ without a legend.
       char* buffer = g_legend.get();
       RefText t(in);
       auto k = ref_int(in);
       // Two hidden lengths again: first the one of the legend buffer, then the one of the text.
       // The line number k is passed as read, in range or not.
       leglin_(buffer, t.bytes.get(), k.get(), g_legend_length, t.length);
     }},
    {"legtit_", [](FuzzInput& in) { call_text(in, legtit_); }},
    {"legpat_",
     [](FuzzInput& in) {
       auto a = ref_int(in), b = ref_int(in), c = ref_int(in), d = ref_int(in), e = ref_int(in),
            f = ref_int(in);
       legpat_(a.get(), b.get(), c.get(), d.get(), e.get(), f.get());
     }},
    {"legpos_",
     [](FuzzInput& in) {
       auto x = ref_int(in), y = ref_int(in);
       legpos_(x.get(), y.get());
     }},
    {"frmclr_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       frmclr_(n.get());
     }},
    {"nxlegn_", [](FuzzInput&) { (void)nxlegn_(g_legend.get(), g_legend_length); }},
    {"nylegn_", [](FuzzInput&) { (void)nylegn_(g_legend.get(), g_legend_length); }},
    {"legend_",
     [](FuzzInput& in) {
       char* buffer = g_legend.get();
       auto n = ref_int(in);
       // Uses the same buffer and length that leglin_ was given, so a sequence of rows works on
       // one legend as a Fortran program would.
       legend_(buffer, n.get(), g_legend_length);
     }},
    {"penwid_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       penwid_(n.get());
     }},
    {"crvthk_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       crvthk_(n.get());
     }},
    {"crvmrk_",
     [](FuzzInput& in) {
       auto nsym = ref_int(in), nstep = ref_int(in);
       RefText t(in);
       crvmrk_(nsym.get(), nstep.get(), t.bytes.get(), t.length);
     }},
    {"shdpat_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       shdpat_(n.get());
     }},
    {"mypat_",
     [](FuzzInput& in) {
       auto a = ref_int(in), b = ref_int(in), c = ref_int(in);
       mypat_(a.get(), b.get(), c.get());
     }},
    {"areaf_", call_areaf},
    {"dareaf_", call_dareaf},
    {"fillcv_", call_fillcv},
    {"fillbs_", call_fillbs},
    {"errbar_", [](FuzzInput& in) { call_errors(in, errbar_); }},
    {"errhbr_", [](FuzzInput& in) { call_errors(in, errhbr_); }},
    {"errcap_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       errcap_(n.get());
     }},
    {"finmod_", [](FuzzInput& in) { call_text(in, finmod_); }},
    {"finkey_", [](FuzzInput& in) { call_text(in, finkey_); }},
    {"findly_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       findly_(n.get());
     }},
    {"msgmod_", [](FuzzInput& in) { call_text(in, msgmod_); }},
    {"prtmod_", [](FuzzInput& in) { call_text(in, prtmod_); }},
    {"errout_", [](FuzzInput& in) { call_text(in, errout_); }},
    {"errnam_", call_errnam},
    {"barrng_", [](FuzzInput& in) { call_bars(in, false); }},
    {"barbas_", [](FuzzInput& in) { call_bars(in, true); }},
    {"barwth_",
     [](FuzzInput& in) {
       auto w = ref_real(in);
       barwth_(w.get());
     }},
    {"barori_", [](FuzzInput& in) { call_text(in, barori_); }},
    {"bargrp_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       auto gap = ref_real(in);
       bargrp_(n.get(), gap.get());
     }},
    {"barout_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       barout_(n.get());
     }},
    {"histog_", [](FuzzInput& in) { call_histogram(in, true); }},
    {"histbn_", [](FuzzInput& in) { call_histogram(in, false); }},
    {"hstmod_", [](FuzzInput& in) { call_text(in, hstmod_); }},
    {"conlin_", [](FuzzInput& in) { call_contour(in, conlin_); }},
    {"confil_", [](FuzzInput& in) { call_contour(in, confil_); }},
    {"conclr_", [](FuzzInput& in) { call_keyword(in, conclr_); }},
    {"conlab_", [](FuzzInput& in) { call_keyword(in, conlab_); }},
    {"conpat_", [](FuzzInput& in) { call_keyword(in, conpat_); }},
    {"colimg_", call_colimg},
    {"zscale_",
     [](FuzzInput& in) {
       auto a = ref_real(in), b = ref_real(in);
       zscale_(a.get(), b.get());
     }},
    {"clrbar_",
     [](FuzzInput& in) {
       auto a = ref_real(in), b = ref_real(in);
       clrbar_(a.get(), b.get());
     }},
    {"clrpos_",
     [](FuzzInput& in) {
       auto x = ref_int(in), y = ref_int(in), w = ref_int(in), h = ref_int(in);
       clrpos_(x.get(), y.get(), w.get(), h.get());
     }},
    {"box3d_",
     [](FuzzInput& in) {
       auto a = ref_real(in), b = ref_real(in), c = ref_real(in);
       box3d_(a.get(), b.get(), c.get());
     }},
    {"view3d_",
     [](FuzzInput& in) {
       auto a = ref_real(in), b = ref_real(in), c = ref_real(in);
       view3d_(a.get(), b.get(), c.get());
     }},
    {"graf3d_", call_graf3d},
    {"curv3d_", call_curv3d},
    {"sym3d_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       auto a = ref_real(in), b = ref_real(in), c = ref_real(in);
       sym3d_(n.get(), a.get(), b.get(), c.get());
     }},
    {"surmsh_", [](FuzzInput& in) { call_surface(in, surmsh_); }},
    {"surclr_", [](FuzzInput& in) { call_surface(in, surclr_); }},
    {"surlin_", [](FuzzInput& in) { call_keyword(in, surlin_); }},
    {"thrini_",
     [](FuzzInput& in) {
       auto n = ref_int(in);
       (void)thrini_(n.get());
     }},
    {"thrfin_", [](FuzzInput&) { thrfin_(); }},
};

// Taken from the array, so it follows when rows are added. The harness passes it along with the
// table.
const std::size_t kByReferenceCallCount = std::size(kByReferenceCalls);
