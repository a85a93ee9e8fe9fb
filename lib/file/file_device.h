// The file devices' part of initialisation and termination.
#pragma once

struct VelState;

// velini's file path: for a format with a writer, creates the plot file and
// opens its drawing surface; a file that cannot be created gives warning 36
// and sets the level back to 0. A format without a writer only warns.
void veli02(VelState* s);

// velfin's file branch: writes the picture and puts the file under its
// name. Returns the protocol mode: 1 when a plot file was written, else 0.
int qqfcls(VelState* s);

// Drops the plot file of a plot that will never be finished (its record is
// freed before velfin): the temporary file goes, the target stays as it was.
void qqfdrop(VelState* s);

// The extension of a device code's files ("png"), or null.
const char* file_extension(int device);
