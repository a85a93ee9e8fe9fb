// Placeholder bodies until the owning part is written; remove each one as
// its real definition lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "velmor.h"

void metafl_(const char* cdev, int len) {}
void window_(const int* nx, const int* ny, const int* nw, const int* nh) {}
void scrmod_(const char* cmode, int len) {}
void x11mod_(const char* cmode, int len) {}
void velini_(void) {}
void velfin_(void) {}
void erase_(void) {}
void sendbf_(void) {}
void winupd_(void) {}
void color_(const char* cname, int len) {}
void setrgb_(const double* red, const double* green, const double* blue) {}
void hsymbl_(const int* nhsym) {}
