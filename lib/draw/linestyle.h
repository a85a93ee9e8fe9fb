// Line patterns: restarting the pattern phase.
#pragma once

struct VelState;

void inityp(VelState* s);

// Selects predefined line type n (0..7); warning 2 and no change otherwise.
void qqltyp(VelState* s, int n);

// Stores a user pattern of n (1..10) element lengths, each at least 1, and
// restarts it; warning 2 with the offending value and no change otherwise.
void qqlpat(VelState* s, const int* lengths, int n);

// Line offset (plot units) of pass i = 1, 2, 3, ... of a thick line drawn as
// parallel passes: 0, +1, -1, +2, -2, ...
int jqqoff(int pass);
