// Descriptors of the library's own files kept apart from the standard ones.
#pragma once

// A program that closed standard output (or input, or error) gets that
// number back from the next open: a plot or error file there would take the
// messages printed on standard output. Returns fd itself when it is above 2,
// else a copy above 2 that closes on exec, with fd closed; -1 when no copy
// could be had (fd closed too, errno set).
int above_standard_streams(int fd);
