// Every by-reference entry point with arguments read from the input. Texts
// come as the by-reference caller passes them: exactly as many bytes as the
// hidden length says, with no terminator, in a buffer of that size.
#include <memory>
#include <string>
#include <vector>

#include "fuzz_calls.h"
#include "velmor.h"

namespace {

// A text of exactly its hidden length; the length may also claim less than
// the bytes there are, or be negative.
struct RefText {
  std::unique_ptr<char[]> bytes;
  int length = 0;

  explicit RefText(FuzzInput& in) {
    const std::string t = in.text();
    length = static_cast<int>(t.size());
    bytes = std::make_unique<char[]>(t.size() > 0 ? t.size() : 1);
    t.copy(bytes.get(), t.size());
    const std::size_t how = in.choice(16);
    if (how == 0) length = -1;
    if (how == 1 && length > 0) length /= 2;
  }
};

// One value behind a reference, in a heap cell of its own.
template <class T>
struct Ref {
  std::unique_ptr<T> cell;
  explicit Ref(T v) : cell(std::make_unique<T>(v)) {}
  const T* get() const { return cell.get(); }
};

Ref<int> ref_int(FuzzInput& in) { return Ref<int>(in.integer()); }
Ref<double> ref_real(FuzzInput& in) { return Ref<double>(in.real()); }

void call_text(FuzzInput& in, void (*f)(const char*, int)) {
  RefText t(in);
  f(t.bytes.get(), t.length);
}

}  // namespace

const FuzzCall kByReferenceCalls[] = {
    {"metafl_", [](FuzzInput& in) { call_text(in, metafl_); }},
    {"window_",
     [](FuzzInput& in) {
       auto x = ref_int(in), y = ref_int(in), w = ref_int(in), h = ref_int(in);
       window_(x.get(), y.get(), w.get(), h.get());
     }},
    {"scrmod_", [](FuzzInput& in) { call_text(in, scrmod_); }},
    {"x11mod_", [](FuzzInput& in) { call_text(in, x11mod_); }},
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
};

const std::size_t kByReferenceCallCount = std::size(kByReferenceCalls);
