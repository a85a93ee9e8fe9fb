// Colours and colour tables.
#pragma once

struct VelState;

void qqsclr(VelState* s, int value);
void shwvlt(VelState* s);
void qqgrgb(const VelState* s, int value, double* red, double* green, double* blue);
