// Small text routines that keyword and file name handling use.
#pragma once

#include "lib/core/core_state.h"

struct VelState;

void upstr(char* text);
int qqcopy(char* dst, const char* src, int n);
int trmlen(const char* text);
int dsblnk(char* text, int n);
// The first four characters of a keyword, upper case and padded with blanks:
// the form in which keywords are compared.
void qqkey(const char* keyword, char key[5]);

// Stores a file name of the caller's in dst, which holds kFileNameMax + 1
// characters. A null, empty or longer name gives warning 37, leaves dst as it
// was and returns 0; a stored name returns 1.
int qqfnam(VelState* s, const char* name, char dst[kFileNameMax + 1]);
