// printf-style output of numbers with a decimal point whatever locale the
// program has set: labels, messages and the protocol read the same in every
// locale, and files keep the form their readers parse.
#pragma once

#include <cstddef>
#include <cstdio>

int c_snprintf(char* out, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int c_fprintf(std::FILE* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
