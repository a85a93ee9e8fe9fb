// Converts the Hershey font data (.jhf files) into the packed glyph tables of
// the library's stroke fonts and writes them as one C++ source file:
//
//   hershey_font_tables <hershey-dir> <output.cpp>
//
// Every glyph is moved so that its leftmost point lies on x = 0 and its base
// line on y = 0, y growing upwards. Strokes that meet end to end are joined,
// each runs from its lower end, and they are ordered bottom to top, left to
// right, so that a glyph needs as few pen lifts as possible and its record
// does not depend on the order in which the data were digitised.
//
// The accented letters of the code page above ASCII are composed from the
// base letters and marks designed here (acute, grave, circumflex, ...),
// placed with stroke offsets, so that they share the base letters' points.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "lib/text/stan_code_page.h"

namespace {

struct Pt {
  int x;
  int y;
  bool operator==(const Pt&) const = default;
};

// A stroke and its offset in half glyph units.
struct Stroke {
  std::vector<Pt> pts;
  int dx2 = 0;
  int dy2 = 0;
};

using Glyph = std::vector<Stroke>;
using Shape = std::vector<std::vector<Pt>>;  // a mark, drawn around its own origin

// Glyphs of one .jhf file by ASCII code (32..127); absent codes are empty.
struct HersheyFile {
  std::map<int, Glyph> glyphs;
  const Glyph& at(int code) const {
    auto it = glyphs.find(code);
    if (it == glyphs.end()) throw std::runtime_error("missing glyph " + std::to_string(code));
    return it->second;
  }
};

// ---- reading ----

bool before(Pt a, Pt b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

// Joins strokes that share an end point, turns each open stroke to start at
// its lower end and sorts the strokes by their first point.
Glyph normalise(Glyph g) {
  auto open = [](const Stroke& s) { return s.pts.size() > 1 && !(s.pts.front() == s.pts.back()); };
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < g.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < g.size() && !joined; ++j) {
        if (!open(g[i]) || !open(g[j])) continue;
        std::vector<Pt> a = g[i].pts;
        std::vector<Pt> b = g[j].pts;
        if (a.back() == b.back()) std::reverse(b.begin(), b.end());
        else if (a.front() == b.front()) std::reverse(a.begin(), a.end());
        else if (a.front() == b.back()) std::swap(a, b);
        if (!(a.back() == b.front())) continue;
        a.insert(a.end(), b.begin() + 1, b.end());
        g[i].pts = a;
        g.erase(g.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
  for (Stroke& s : g) {
    if (open(s) && before(s.pts.back(), s.pts.front())) std::reverse(s.pts.begin(), s.pts.end());
  }
  std::stable_sort(g.begin(), g.end(),
                   [](const Stroke& a, const Stroke& b) { return before(a.pts.front(), b.pts.front()); });
  return g;
}

// One glyph line of a .jhf file: number, vertex count, left and right
// margins, then pairs of letters ('R' is 0), " R" lifting the pen. The
// Hershey y grows downwards with the base line at 9.
Glyph parse_glyph(const std::string& data) {
  Glyph g;
  Stroke cur;
  for (std::size_t i = 2; i + 1 < data.size(); i += 2) {
    if (data[i] == ' ' && data[i + 1] == 'R') {
      if (cur.pts.size() > 1) g.push_back(cur);
      cur.pts.clear();
      continue;
    }
    cur.pts.push_back({data[i] - 'R', 9 - (data[i + 1] - 'R')});
  }
  if (cur.pts.size() > 1) g.push_back(cur);
  int minx = 1000;
  for (const Stroke& s : g)
    for (const Pt& p : s.pts) minx = std::min(minx, p.x);
  for (Stroke& s : g)
    for (Pt& p : s.pts) p.x -= minx;
  return normalise(g);
}

HersheyFile read_jhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  HersheyFile f;
  std::string line;
  std::string record;
  int vertices = 0;
  int code = 32;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (record.empty()) {
      if (line.size() < 8) continue;
      vertices = std::stoi(line.substr(5, 3));
      record = line.substr(8);
    } else {
      record += line;  // a long glyph continues on the next line
    }
    if (static_cast<int>(record.size()) < 2 * vertices) continue;
    f.glyphs[code++] = parse_glyph(record);
    record.clear();
  }
  return f;
}

// ---- composing ----

struct Box {
  double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
};

Box box_of(const Glyph& g) {
  Box b;
  for (const Stroke& s : g) {
    for (const Pt& p : s.pts) {
      const double x = p.x + s.dx2 / 2.0;
      const double y = p.y + s.dy2 / 2.0;
      b.minx = std::min(b.minx, x);
      b.maxx = std::max(b.maxx, x);
      b.miny = std::min(b.miny, y);
      b.maxy = std::max(b.maxy, y);
    }
  }
  return b;
}

Glyph shifted(Glyph g, int dx2, int dy2) {
  for (Stroke& s : g) {
    s.dx2 += dx2;
    s.dy2 += dy2;
  }
  return g;
}

void add(Glyph& g, const Shape& shape, int dx2, int dy2) {
  for (const auto& pts : shape) g.push_back({pts, dx2, dy2});
}

void add(Glyph& g, const Glyph& more) { g.insert(g.end(), more.begin(), more.end()); }

// The marks, drawn around their own origin: marks above a letter stand on
// the origin, marks below hang from it.
const Shape kAcute = {{{-1, 0}, {2, 4}, {1, 4}, {-1, 0}}};
const Shape kGrave = {{{1, 0}, {-2, 4}, {-1, 4}, {1, 0}}};
const Shape kCircumflex = {{{-3, 0}, {0, 3}, {3, 0}}};
const Shape kCaron = {{{-3, 3}, {0, 0}, {3, 3}}};
const Shape kBreve = {{{-3, 3}, {-2, 1}, {0, 0}, {2, 1}, {3, 3}}};
const Shape kTilde = {{{-4, 0}, {-3, 2}, {-1, 2}, {1, 0}, {3, 0}, {4, 2}}};
const Shape kDot = {{{0, 0}, {1, 1}, {0, 2}, {-1, 1}, {0, 0}}};
const Shape kDiaeresis = {{{-3, 0}, {-2, 1}, {-3, 2}, {-4, 1}, {-3, 0}},
                          {{3, 0}, {4, 1}, {3, 2}, {2, 1}, {3, 0}}};
const Shape kRing = {{{-1, 0}, {1, 0}, {2, 1}, {2, 3}, {1, 4}, {-1, 4}, {-2, 3}, {-2, 1}, {-1, 0}}};
const Shape kDoubleAcute = {{{-3, 0}, {-1, 4}, {-2, 4}, {-3, 0}}, {{1, 0}, {3, 4}, {2, 4}, {1, 0}}};
const Shape kCedilla = {{{0, 0}, {-1, -2}, {1, -2}, {2, -3}, {2, -5}, {1, -6}, {-2, -6}}};
const Shape kOgonek = {{{0, 0}, {-2, -2}, {-2, -4}, {-1, -5}, {1, -5}, {2, -4}}};
const Shape kApostrophe = {{{0, 0}, {1, 1}, {1, 4}}};
const Shape kSlash = {{{-3, -3}, {3, 3}}};
const Shape kBar = {{{-3, 0}, {3, 0}}};

enum class Place { Above, Below, Ogonek, Right };

Glyph with_mark(Glyph g, const Shape& mark, Place place) {
  const Box b = box_of(g);
  const int centre2 = static_cast<int>(b.minx + b.maxx);
  switch (place) {
    case Place::Above: add(g, mark, centre2, 2 * (static_cast<int>(b.maxy) + 2)); break;
    case Place::Below: add(g, mark, centre2, 0); break;
    case Place::Ogonek: add(g, mark, 2 * (static_cast<int>(b.maxx) - 2), 0); break;
    case Place::Right: add(g, mark, 2 * (static_cast<int>(b.maxx) + 1), 2 * (static_cast<int>(b.maxy) - 4)); break;
  }
  return g;
}

// x of the leftmost (or rightmost) upright segment at least 8 units long.
int stem_x(const Glyph& g, bool rightmost) {
  int best = rightmost ? -1000 : 1000;
  for (const Stroke& s : g) {
    for (std::size_t i = 1; i < s.pts.size(); ++i) {
      const Pt a = s.pts[i - 1];
      const Pt b = s.pts[i];
      if (a.x != b.x || std::abs(a.y - b.y) < 8) continue;
      best = rightmost ? std::max(best, a.x) : std::min(best, a.x);
    }
  }
  if (best == 1000 || best == -1000) best = static_cast<int>(rightmost ? box_of(g).maxx - 2 : 2);
  return best;
}

Glyph with_stem_mark(Glyph g, const Shape& mark, bool rightmost, int y) {
  const int x = stem_x(g, rightmost);
  add(g, mark, 2 * x, 2 * y);
  return g;
}

// A letter without the strokes that lie wholly above the x-height (its dot).
Glyph dotless(const Glyph& g) {
  Glyph out;
  for (const Stroke& s : g) {
    int miny = 1000;
    for (const Pt& p : s.pts) miny = std::min(miny, p.y);
    if (miny <= 15) out.push_back(s);
  }
  return out;
}

// A glyph turned half round, its top at the x-height: the Spanish marks.
Glyph turned(const Glyph& g) {
  const Box b = box_of(g);
  Glyph out;
  for (const Stroke& s : g) {
    Stroke t;
    for (const Pt& p : s.pts) t.pts.push_back({static_cast<int>(b.maxx) - p.x, 14 - p.y});
    out.push_back(t);
  }
  return normalise(out);
}

Glyph from_shape(const Shape& shape) {
  Glyph g;
  add(g, shape, 0, 0);
  return g;
}

const Shape kSharpS = {{{0, 0}, {4, 0}},
                       {{2, 0}, {2, 15}, {3, 18}, {4, 20}, {6, 21}, {9, 21}, {11, 20}, {12, 18},
                        {12, 16}, {11, 14}, {8, 12}, {11, 11}, {13, 9}, {14, 7}, {14, 4}, {13, 2},
                        {11, 0}, {8, 0}},
                       {{3, 0}, {3, 15}, {4, 18}, {6, 20}}};
const Shape kThorn = {{{0, 0}, {7, 0}},
                      {{0, 21}, {7, 21}},
                      {{3, 0}, {3, 21}},
                      {{4, 0}, {4, 21}},
                      {{4, 5}, {11, 5}, {14, 6}, {15, 7}, {16, 9}, {16, 12}, {15, 14}, {14, 15},
                       {11, 16}, {4, 16}}};

// ---- the alphabets ----

struct Recipe {
  char32_t letter;
  char32_t base;
  const Shape* mark;
  Place place;
};

const Recipe kRecipes[] = {
    {U'Ä', 'A', &kDiaeresis, Place::Above}, {U'Ö', 'O', &kDiaeresis, Place::Above},
    {U'Ü', 'U', &kDiaeresis, Place::Above}, {U'ä', 'a', &kDiaeresis, Place::Above},
    {U'ö', 'o', &kDiaeresis, Place::Above}, {U'ü', 'u', &kDiaeresis, Place::Above},
    {U'Å', 'A', &kRing, Place::Above},      {U'å', 'a', &kRing, Place::Above},
    {U'Ñ', 'N', &kTilde, Place::Above},     {U'ñ', 'n', &kTilde, Place::Above},
    {U'Ç', 'C', &kCedilla, Place::Below},   {U'ç', 'c', &kCedilla, Place::Below},
    {U'Ë', 'E', &kDiaeresis, Place::Above}, {U'Ï', 'I', &kDiaeresis, Place::Above},
    {U'ë', 'e', &kDiaeresis, Place::Above}, {U'ï', U'ı', &kDiaeresis, Place::Above},
    {U'Á', 'A', &kAcute, Place::Above},     {U'É', 'E', &kAcute, Place::Above},
    {U'Í', 'I', &kAcute, Place::Above},     {U'Ó', 'O', &kAcute, Place::Above},
    {U'Ú', 'U', &kAcute, Place::Above},     {U'á', 'a', &kAcute, Place::Above},
    {U'é', 'e', &kAcute, Place::Above},     {U'í', U'ı', &kAcute, Place::Above},
    {U'ó', 'o', &kAcute, Place::Above},     {U'ú', 'u', &kAcute, Place::Above},
    {U'À', 'A', &kGrave, Place::Above},     {U'È', 'E', &kGrave, Place::Above},
    {U'Ì', 'I', &kGrave, Place::Above},     {U'Ò', 'O', &kGrave, Place::Above},
    {U'Ù', 'U', &kGrave, Place::Above},     {U'à', 'a', &kGrave, Place::Above},
    {U'è', 'e', &kGrave, Place::Above},     {U'ì', U'ı', &kGrave, Place::Above},
    {U'ò', 'o', &kGrave, Place::Above},     {U'ù', 'u', &kGrave, Place::Above},
    {U'Â', 'A', &kCircumflex, Place::Above}, {U'Ê', 'E', &kCircumflex, Place::Above},
    {U'Î', 'I', &kCircumflex, Place::Above}, {U'Ô', 'O', &kCircumflex, Place::Above},
    {U'Û', 'U', &kCircumflex, Place::Above}, {U'â', 'a', &kCircumflex, Place::Above},
    {U'ê', 'e', &kCircumflex, Place::Above}, {U'î', U'ı', &kCircumflex, Place::Above},
    {U'ô', 'o', &kCircumflex, Place::Above}, {U'û', 'u', &kCircumflex, Place::Above},
    {U'Ã', 'A', &kTilde, Place::Above},     {U'ã', 'a', &kTilde, Place::Above},
    {U'Õ', 'O', &kTilde, Place::Above},     {U'õ', 'o', &kTilde, Place::Above},
    {U'Ý', 'Y', &kAcute, Place::Above},     {U'ý', 'y', &kAcute, Place::Above},
    {U'ÿ', 'y', &kDiaeresis, Place::Above},
    {U'Ą', 'A', &kOgonek, Place::Ogonek},   {U'Ľ', 'L', &kApostrophe, Place::Right},
    {U'Ś', 'S', &kAcute, Place::Above},     {U'Š', 'S', &kCaron, Place::Above},
    {U'Ş', 'S', &kCedilla, Place::Below},   {U'Ť', 'T', &kCaron, Place::Above},
    {U'Ź', 'Z', &kAcute, Place::Above},     {U'Ž', 'Z', &kCaron, Place::Above},
    {U'Ż', 'Z', &kDot, Place::Above},       {U'ą', 'a', &kOgonek, Place::Ogonek},
    {U'ľ', 'l', &kApostrophe, Place::Right}, {U'ś', 's', &kAcute, Place::Above},
    {U'š', 's', &kCaron, Place::Above},     {U'ş', 's', &kCedilla, Place::Below},
    {U'ť', 't', &kApostrophe, Place::Right}, {U'ź', 'z', &kAcute, Place::Above},
    {U'ž', 'z', &kCaron, Place::Above},     {U'ż', 'z', &kDot, Place::Above},
    {U'Ŕ', 'R', &kAcute, Place::Above},     {U'Ă', 'A', &kBreve, Place::Above},
    {U'Ĺ', 'L', &kAcute, Place::Above},     {U'Ć', 'C', &kAcute, Place::Above},
    {U'Č', 'C', &kCaron, Place::Above},     {U'Ę', 'E', &kOgonek, Place::Ogonek},
    {U'Ě', 'E', &kCaron, Place::Above},     {U'Ď', 'D', &kCaron, Place::Above},
    {U'Ń', 'N', &kAcute, Place::Above},     {U'Ň', 'N', &kCaron, Place::Above},
    {U'Ő', 'O', &kDoubleAcute, Place::Above}, {U'Ř', 'R', &kCaron, Place::Above},
    {U'Ů', 'U', &kRing, Place::Above},      {U'Ű', 'U', &kDoubleAcute, Place::Above},
    {U'Ţ', 'T', &kCedilla, Place::Below},   {U'ŕ', 'r', &kAcute, Place::Above},
    {U'ă', 'a', &kBreve, Place::Above},     {U'ĺ', 'l', &kAcute, Place::Above},
    {U'ć', 'c', &kAcute, Place::Above},     {U'č', 'c', &kCaron, Place::Above},
    {U'ę', 'e', &kOgonek, Place::Ogonek},   {U'ě', 'e', &kCaron, Place::Above},
    {U'ď', 'd', &kApostrophe, Place::Right}, {U'ń', 'n', &kAcute, Place::Above},
    {U'ň', 'n', &kCaron, Place::Above},     {U'ő', 'o', &kDoubleAcute, Place::Above},
    {U'ř', 'r', &kCaron, Place::Above},     {U'ů', 'u', &kRing, Place::Above},
    {U'ű', 'u', &kDoubleAcute, Place::Above}, {U'ţ', 't', &kCedilla, Place::Below},
    {U'Ğ', 'G', &kBreve, Place::Above},     {U'İ', 'I', &kDot, Place::Above},
    {U'ğ', 'g', &kBreve, Place::Above},     {U'Ġ', 'G', &kDot, Place::Above},
    {U'ġ', 'g', &kDot, Place::Above},       {U'Ĥ', 'H', &kCircumflex, Place::Above},
    {U'ĥ', 'h', &kCircumflex, Place::Above}, {U'Ĵ', 'J', &kCircumflex, Place::Above},
    {U'ĵ', U'ȷ', &kCircumflex, Place::Above}, {U'Ŭ', 'U', &kBreve, Place::Above},
    {U'ŭ', 'u', &kBreve, Place::Above},     {U'Ĉ', 'C', &kCircumflex, Place::Above},
    {U'ĉ', 'c', &kCircumflex, Place::Above}, {U'Ċ', 'C', &kDot, Place::Above},
    {U'ċ', 'c', &kDot, Place::Above},       {U'Ĝ', 'G', &kCircumflex, Place::Above},
    {U'ĝ', 'g', &kCircumflex, Place::Above}, {U'Ŝ', 'S', &kCircumflex, Place::Above},
    {U'ŝ', 's', &kCircumflex, Place::Above},
};

// O or o with a stroke from its lower left to beyond its upper right.
Glyph slashed_o(Glyph g) {
  const Box b = box_of(g);
  add(g, {{{1, -1}, {static_cast<int>(b.maxx) - 1, static_cast<int>(b.maxy) + 1}}}, 0, 0);
  return g;
}

// A and E (or a and e) written into one another.
Glyph ligature_ae(Glyph a, const Glyph& e, int overlap) {
  add(a, shifted(e, 2 * (static_cast<int>(box_of(a).maxx) - overlap), 0));
  return a;
}

// p with the short upward stem and hook of the lower-case thorn.
Glyph thorn_from_p(Glyph g) {
  const int x = stem_x(g, false);
  add(g, {{{x - 3, 21}, {x, 21}, {x, 13}}}, 0, 0);
  return g;
}

// H with a bar across its whole width.
Glyph barred_h(Glyph g) {
  add(g, {{{0, 16}, {static_cast<int>(box_of(g).maxx), 16}}}, 0, 0);
  return g;
}

// The letters that are not a base letter with a mark above or below.
Glyph special_letter(const HersheyFile& r, char32_t u) {
  auto ascii = [&](char c) { return r.at(c); };
  switch (u) {
    case U'ı': return dotless(ascii('i'));
    case U'ȷ': return dotless(ascii('j'));
    case U'ß': return from_shape(kSharpS);
    case U'Þ': return from_shape(kThorn);
    case U'¡': return turned(ascii('!'));
    case U'¿': return turned(ascii('?'));
    case U'Ø': return slashed_o(ascii('O'));
    case U'ø': return slashed_o(ascii('o'));
    case U'Æ': return ligature_ae(ascii('A'), ascii('E'), 6);
    case U'æ': return ligature_ae(ascii('a'), ascii('e'), 3);
    case U'Ð': return with_stem_mark(ascii('D'), kBar, false, 10);
    case U'ð': return with_stem_mark(ascii('d'), kBar, true, 18);
    case U'þ': return thorn_from_p(ascii('p'));
    case U'Ł': return with_stem_mark(ascii('L'), kSlash, false, 9);
    case U'ł': return with_stem_mark(ascii('l'), kSlash, false, 11);
    case U'Ħ': return barred_h(ascii('H'));
    case U'ħ': return with_stem_mark(ascii('h'), kBar, false, 17);
    default: break;
  }
  throw std::runtime_error("no recipe for a letter of the code page");
}

// A letter of the complex roman: ASCII from the data, the rest composed.
Glyph roman_letter(const HersheyFile& r, char32_t u) {
  if (u >= 33 && u <= 126) return r.at(static_cast<int>(u));
  for (const Recipe& rec : kRecipes) {
    if (rec.letter == u) return with_mark(roman_letter(r, rec.base), *rec.mark, rec.place);
  }
  return special_letter(r, u);
}

// One alphabet: its records in glyph-index order from index 2 on.
struct Alphabet {
  std::string name;
  std::int32_t maxglyph;
  std::vector<Glyph> records;
};

Alphabet roman(const HersheyFile& r) {
  Alphabet a{"kComplexRoman", kStanLast - 31, {}};
  for (int code = 33; code <= kStanLast; ++code) {
    const char32_t u = code <= 126 ? static_cast<char32_t>(code) : kStanCodePage[code - kStanFirst];
    a.records.push_back(roman_letter(r, u));
  }
  return a;
}

// An alphabet of Hershey glyphs in the file's own order, codes 33..last.
Alphabet plain(const std::string& name, const HersheyFile& f, int last, std::int32_t maxglyph) {
  Alphabet a{name, maxglyph, {}};
  for (int code = 33; code <= last; ++code) a.records.push_back(f.at(code));
  return a;
}

// Greek: capitals on the codes 65..90 and small letters on 97..122 in
// alphabetical order, except that zeta sits on Z (90, 122) and 88, 89, 121
// are free; final sigma on 120; the letters with tonos and dialytika from
// 127 on. The index of glyph code c is c - 63 for capitals, c - 69 for small
// letters and c - 73 from 127 on.
Alphabet greek(const HersheyFile& g, const HersheyFile& r) {
  std::map<int, Glyph> by_code;
  for (int c = 65; c <= 69; ++c) by_code[c] = g.at(c);
  for (int c = 70; c <= 87; ++c) by_code[c] = g.at(c + 1);
  by_code[90] = g.at(70);
  for (int c = 97; c <= 101; ++c) by_code[c] = g.at(c);
  for (int c = 102; c <= 119; ++c) by_code[c] = g.at(c + 1);
  by_code[122] = g.at(102);
  Glyph sigma = r.at('c');
  const Box sb = box_of(sigma);
  add(sigma, {{{0, 0}, {2, -2}, {2, -4}, {0, -6}, {-2, -6}}}, static_cast<int>(sb.minx + sb.maxx), 0);
  by_code[120] = sigma;

  auto tonos_capital = [&](int c) {
    Glyph out = shifted(by_code[c], 8, 0);
    add(out, kAcute, 2, 2 * 17);
    return out;
  };
  auto tonos_small = [&](int c) { return with_mark(by_code[c], kAcute, Place::Above); };
  auto dialytika = [&](int c) { return with_mark(by_code[c], kDiaeresis, Place::Above); };
  auto both = [&](int c) {
    Glyph out = with_mark(by_code[c], kDiaeresis, Place::Above);
    const Box b = box_of(by_code[c]);
    add(out, kAcute, static_cast<int>(b.minx + b.maxx), 2 * (static_cast<int>(b.maxy) + 2));
    return out;
  };
  // Ά Έ Ή Ί Ό Ύ Ώ ΐ Ϊ Ϋ ά έ ή ί ΰ ϊ ϋ ό ύ ώ
  const std::vector<Glyph> accented = {
      tonos_capital(65), tonos_capital(69), tonos_capital(70), tonos_capital(72),
      tonos_capital(78), tonos_capital(83), tonos_capital(87), both(104),
      dialytika(72),     dialytika(83),     tonos_small(97),   tonos_small(101),
      tonos_small(102),  tonos_small(104),  both(115),         dialytika(104),
      dialytika(115),    tonos_small(110),  tonos_small(115),  tonos_small(119)};

  Alphabet a{"kComplexGreek", 116, {}};
  for (int c = 65; c <= 90; ++c) a.records.push_back(by_code[c]);
  for (int c = 97; c <= 122; ++c) a.records.push_back(by_code[c]);
  for (const Glyph& x : accented) a.records.push_back(x);
  return a;
}

// A small letter turned left to right.
Glyph mirrored(const Glyph& g) {
  const Box b = box_of(g);
  Glyph out;
  for (const Stroke& s : g) {
    Stroke t;
    for (const Pt& p : s.pts) t.pts.push_back({static_cast<int>(b.maxx) - p.x, p.y});
    out.push_back(t);
  }
  return normalise(out);
}

// Cyrillic: the letters on the codes of the phonetic layout of the Hershey
// Cyrillic, 65..94 capitals and 97..126 small letters, and on 36..38 and
// 60..62 the rest: Ы ц ы and Ц Ь ё; Ё on 92. The index of glyph code c is
// c - 34 for 36..38, c - 55 for 60..62, c - 57 for 65..94 and c - 59 for
// 97..126. The data repeat И for Й and the capital Э for the small one:
// Й gets its breve, э is a turned c with its bar.
Alphabet cyrillic(const HersheyFile& f, const HersheyFile& r) {
  auto letter = [&](int c) -> Glyph {
    switch (c) {
      case 69: return with_mark(f.at(73), kBreve, Place::Above);
      case 99: {
        Glyph e = mirrored(r.at('c'));
        add(e, {{{3, 7}, {static_cast<int>(box_of(e).maxx) - 1, 7}}}, 0, 0);
        return e;
      }
      case 60: return f.at(96);
      case 61: return f.at(95);
      case 62: return with_mark(f.at(123), kDiaeresis, Place::Above);
      case 92: return with_mark(f.at(91), kDiaeresis, Place::Above);
      default: return f.at(c);
    }
  };
  Alphabet a{"kHersheyCyrillic", 95, {}};
  for (int c : {36, 37, 38, 60, 61, 62}) a.records.push_back(letter(c));
  for (int c = 65; c <= 94; ++c) a.records.push_back(letter(c));
  for (int c = 97; c <= 126; ++c) a.records.push_back(letter(c));
  return a;
}

// ---- packing and writing ----

std::int16_t word(int x, int y) {
  if (x < -128 || x > 127 || y < -128 || y > 127) throw std::runtime_error("coordinate out of range");
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(((y & 0xFF) << 8) | (x & 0xFF)));
}

struct Packed {
  std::vector<std::int16_t> coords;
  std::vector<std::int16_t> index;
};

Packed pack(const Alphabet& a) {
  Packed p;
  std::map<std::vector<std::int16_t>, int> runs;  // point run -> 1-based position
  for (const Glyph& g : a.records) {
    std::vector<std::int16_t> rec = {0};
    for (const Stroke& s : g) {
      std::vector<std::int16_t> run;
      for (const Pt& pt : s.pts) run.push_back(word(pt.x, pt.y));
      auto it = runs.find(run);
      int first = 0;
      if (it != runs.end()) {
        first = it->second;
      } else {
        first = static_cast<int>(p.coords.size()) + 1;
        p.coords.insert(p.coords.end(), run.begin(), run.end());
        runs[run] = first;
      }
      if (first > 32767) throw std::runtime_error("coordinate table too long");
      const int n = static_cast<int>(run.size());
      const bool offset = s.dx2 != 0 || s.dy2 != 0;
      rec.push_back(static_cast<std::int16_t>(offset ? -n : n));
      rec.push_back(static_cast<std::int16_t>(first));
      if (offset) rec.push_back(word(s.dx2, s.dy2));
    }
    rec[0] = static_cast<std::int16_t>(rec.size());
    p.index.insert(p.index.end(), rec.begin(), rec.end());
  }
  p.index.push_back(0);  // the end record
  return p;
}

void write_array(std::ostream& out, const std::string& name, const std::vector<std::int16_t>& v) {
  out << "const std::int16_t " << name << "[] = {";
  for (std::size_t i = 0; i < v.size(); ++i) {
    out << (i % 12 == 0 ? "\n    " : " ") << v[i] << ",";
  }
  out << "\n};\n";
}

void write_alphabet(std::ostream& out, const Alphabet& a) {
  const Packed p = pack(a);
  out << "\nnamespace {\n";
  write_array(out, a.name + "Coords", p.coords);
  write_array(out, a.name + "Index", p.index);
  out << "}  // namespace\n";
  out << "extern const AlphabetTables " << a.name << " = {" << a.name << "Coords, "
      << p.coords.size() << ", " << a.name << "Index, " << p.index.size() << ", " << a.maxglyph
      << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hershey_font_tables <hershey-dir> <output.cpp>\n");
    return 2;
  }
  const std::string dir = argv[1];
  try {
    const HersheyFile roman_file = read_jhf(dir + "/timesr.jhf");
    const std::vector<Alphabet> alphabets = {
        roman(roman_file),
        greek(read_jhf(dir + "/greekc.jhf"), roman_file),
        plain("kHersheyMath", read_jhf(dir + "/mathlow.jhf"), 127, 96),
        plain("kComplexItalic", read_jhf(dir + "/timesi.jhf"), 126, 102),
        plain("kHersheyScript", read_jhf(dir + "/scriptc.jhf"), 126, 102),
        cyrillic(read_jhf(dir + "/cyrillic.jhf"), roman_file),
    };
    std::ostringstream out;
    out << "// Generated by tools/hershey_font_tables from the Hershey font data; do not edit.\n"
           "#include <cstdint>\n\n#include \"lib/text/hershey_tables.h\"\n";
    for (const Alphabet& a : alphabets) write_alphabet(out, a);
    std::ofstream file(argv[2]);
    file << out.str();
    if (!file) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hershey_font_tables: %s\n", e.what());
    return 1;
  }
  return 0;
}
