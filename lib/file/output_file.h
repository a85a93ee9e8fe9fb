// Plot files are written under a fresh temporary name beside their target
// and renamed over it only when complete, so that a crash never leaves a
// half-written plot under the target's name and an existing file is
// replaced whole.
#pragma once

#include <cstddef>
#include <cstdio>

// Creates "<target>.unfinished-XXXXXX" exclusively (never through an existing
// name or symbolic link) and opens it for writing; its name goes to temp.
// Null when the file cannot be created or the target is not a plain file.
std::FILE* output_begin(const char* target, char* temp, std::size_t temp_size);

// Flushes the file to disk, closes it and renames it over the target. On any
// failure the temporary file is removed; returns whether the target now
// holds the file.
bool output_commit(std::FILE* file, const char* temp, const char* target);

// Closes and removes the temporary file.
void output_abandon(std::FILE* file, const char* temp);
