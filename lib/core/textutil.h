// Small text routines that keyword handling uses.
#pragma once

void upstr(char* text);
int qqcopy(char* dst, const char* src, int n);
int trmlen(const char* text);
int dsblnk(char* text, int n);
