// Error bars as the rest of the library uses them.
#pragma once

struct VelState;

// Stores the defaults of the error bars; called from resall.
void errorbar_defaults(VelState* s);
