// By-reference entry points of how a plot ends, the messages and the protocol.
#include <cstddef>

#include "lib/binding/qqwrcp.h"
#include "lib/core/core_state.h"
#include "velmor.h"

namespace {

void with_keyword(void (*routine)(const char*), const char* text, std::size_t len) {
  char key[kKeywordMax + 1];
  qqwrcp(key, text, len, kKeywordMax);
  routine(key);
}

}  // namespace

void finmod_(const char* cmode, std::size_t len) { with_keyword(finmod, cmode, len); }
void finkey_(const char* ckey, std::size_t len) { with_keyword(finkey, ckey, len); }
void findly_(const int* nsec) { findly(ref_int(nsec)); }
void msgmod_(const char* copt, std::size_t len) { with_keyword(msgmod, copt, len); }
void prtmod_(const char* copt, std::size_t len) { with_keyword(prtmod, copt, len); }
void errout_(const char* copt, std::size_t len) { with_keyword(errout, copt, len); }

void errnam_(const char* cfil, std::size_t len) { with_file_name(errnam, cfil, len); }
