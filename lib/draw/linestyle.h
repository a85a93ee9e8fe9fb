// Line patterns: restarting the pattern phase.
#pragma once

struct VelState;

void inityp(VelState* s);
