// By-reference entry points of how a plot ends, the messages and the protocol.
#include <cstddef>

#include "lib/binding/qqwrcp.h"
#include "velmor.h"

// Options and keys are cut to four characters and terminated before they are passed on, whereas a
// file name keeps its length and loses only its padding.
void finmod_(const char* cmode, std::size_t len) { finmod(RefKeyword(cmode, len).text); }
void finkey_(const char* ckey, std::size_t len) { finkey(RefKeyword(ckey, len).text); }
void findly_(const int* nsec) { findly(ref_int(nsec)); }
void msgmod_(const char* copt, std::size_t len) { msgmod(RefKeyword(copt, len).text); }
void prtmod_(const char* copt, std::size_t len) { prtmod(RefKeyword(copt, len).text); }
void errout_(const char* copt, std::size_t len) { errout(RefKeyword(copt, len).text); }

// RefKeyword would shorten the name to four characters, so the larger file name buffer is used.
void errnam_(const char* cfil, std::size_t len) { errnam(RefFileName(cfil, len).text); }
