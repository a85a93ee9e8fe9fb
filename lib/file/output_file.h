// Plot files are written where no one sees them and put under their target's
// name only when complete, so that a crash never leaves a half-written plot
// under the target's name and an existing file is replaced whole.
#pragma once

#include <cstddef>
#include <cstdio>

// Opens the plot file for writing (and reading back what was written): where the file system offers it, a file
// without a name in the target's directory (a killed process leaves nothing
// behind), and temp becomes empty; else the named temporary file of
// output_begin_named. Null when the file cannot be created or the target is
// neither missing, a regular file nor a symbolic link; errno then says why
// (ENOMEM: for want of memory).
std::FILE* output_begin(const char* target, char* temp, std::size_t temp_size);

// Creates "<target>.unfinished-XXXXXX" exclusively (never through an existing
// name or symbolic link), the target's last component shortened where the
// directory's names could not hold it whole, and opens it for writing; its
// name goes to temp.
std::FILE* output_begin_named(const char* target, char* temp, std::size_t temp_size);

// Flushes the file to disk, gives it the permission bits of the regular file
// it replaces, closes it and puts it under the target's name (a new file: the
// old one's other hard links keep the old contents). On any failure nothing
// is left of the file; returns whether the target now holds it.
bool output_commit(std::FILE* file, const char* temp, const char* target);

// Closes the file and removes what there is of it.
void output_abandon(std::FILE* file, const char* temp);
