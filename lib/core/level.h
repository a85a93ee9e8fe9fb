// Entry checks of the public routines.
#pragma once

struct VelState;

// The record when lo <= level <= hi, else null after warning 3.
VelState* jqqlev(int lo, int hi, const char* routine);

// Setter check: always a record; warning 3 when the library is not initialised.
VelState* chkini(const char* routine);
