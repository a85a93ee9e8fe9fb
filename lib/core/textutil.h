// Small text routines that keyword handling uses.
#pragma once

void upstr(char* text);
int qqcopy(char* dst, const char* src, int n);
int trmlen(const char* text);
int dsblnk(char* text, int n);
// The first four characters of a keyword, upper case and padded with blanks:
// the form in which keywords are compared.
void qqkey(const char* keyword, char key[5]);
