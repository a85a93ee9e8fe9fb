// Finding the calling thread's state record, and the optional thread registry
// that gives each thread a record of its own.
#pragma once

struct VelState;

// The calling thread's record, or null; never creates one.
VelState* qqgglb();

// Manages records (modes 0 get/create, 1 free, 2 registry on, 3 registry off,
// 4 record of a slot); status is in/out.
VelState* qqsglb(int mode, int* status);

// 1 while the thread registry is on (each thread has its own record), else 0.
int jqqthr();

// 0 enters the library lock, 1 leaves it; nothing while the registry is off.
void qqmutex(int leave);

// What a subsystem above the core hangs off a record (a plot file being
// written, the windows) is given back by a routine the subsystem registers
// when it first hangs something there. Freeing a record calls the plot
// file's routine first, then the windows'; a thread's windows are also closed
// before its record leaves the registry, since their window procedure looks
// the record up; the drawing pipeline's room for polygons goes last.
enum class RecordPart { plot_file = 0, windows = 1, polygon_room = 2 };
void qqsrls(RecordPart part, void (*release)(VelState* s));
