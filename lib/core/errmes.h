// Numbered warnings and the checks that produce them.
#pragma once

struct VelState;

const char* errmes(const VelState* s, int number);
void warnin(VelState* s, int number);
void warni1(VelState* s, int number, int value);
void warnc1(VelState* s, int number, const char* text);
void qqerror(VelState* s, int number, const char* own_text);
void qqserr(VelState* s, const char* text);

// 0 when minimum <= value (and value <= maximum when minimum <= maximum), else warning 2 and 1.
int jqqval(VelState* s, int value, int minimum, int maximum);
// 1-based index of the keyword in a "+"-separated list of 4-character items, or 0 after warning 2.
int jqqind(VelState* s, const char* list, int count, const char* keyword);
int jqqdat(VelState* s, int day, int month, int year);

// Opens the error file when one is needed, before a warning is printed.
void qqerrfil(VelState* s);
// Closes the error file when it is open; messages return to standard output.
void qqerrcls(VelState* s);
