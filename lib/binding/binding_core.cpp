// By-reference entry points of initialisation, termination, device and page.
#include "lib/binding/qqwrcp.h"
#include "lib/run/run.h"
#include "velmor.h"

void metafl_(const char* cdev, std::size_t len) { metafl(RefKeyword(cdev, len).text); }

void window_(const int* nx, const int* ny, const int* nw, const int* nh) {
  window(ref_int(nx), ref_int(ny), ref_int(nw), ref_int(nh));
}

void scrmod_(const char* cmode, std::size_t len) { scrmod(RefKeyword(cmode, len).text); }

void x11mod_(const char* cmode, std::size_t len) { x11mod(RefKeyword(cmode, len).text); }

// Callbacks into a by-reference caller get their arguments by reference.
void velini_(void) {
  velini();
  qqlang(0);
}

void velfin_(void) { velfin(); }
void erase_(void) { erase(); }
void sendbf_(void) { sendbf(); }
void winupd_(void) { winupd(); }

float getver_(void) { return getver(); }
int getplv_(void) { return getplv(); }
void vellog_(void) { vellog(); }
