// Every plain entry point of the library with arguments read from the input.
#include <string>
#include <vector>

#include "fuzz_calls.h"
#include "velmor.h"

int fuzz_count(FuzzInput& in) {
  static constexpr int kCounts[] = {0, 1, 2, 3, 4, 5, 7, 10, 11, 16, 30, 31, 100, 101, -1};
  return kCounts[in.choice(std::size(kCounts))];
}

namespace {

// An array of exactly max(n, 0) elements, or no array at all.
template <class T>
T* array_or_null(std::vector<T>& v, FuzzInput& in) {
  return in.choice(16) == 0 ? nullptr : v.data();
}

void call_myline(FuzzInput& in) {
  const int n = fuzz_count(in);
  std::vector<int> v = in.integers(n > 0 ? n : 0);
  myline(array_or_null(v, in), n);
}

}  // namespace

const FuzzCall kPlainCalls[] = {
    {"metafl", [](FuzzInput& in) { metafl(in.text().c_str()); }},
    {"window",
     [](FuzzInput& in) {
       const int x = in.integer(), y = in.integer(), w = in.integer(), h = in.integer();
       window(x, y, w, h);
     }},
    {"scrmod", [](FuzzInput& in) { scrmod(in.text().c_str()); }},
    {"x11mod", [](FuzzInput& in) { x11mod(in.text().c_str()); }},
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
};

const std::size_t kPlainCallCount = std::size(kPlainCalls);
