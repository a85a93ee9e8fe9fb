// Placeholder bodies until the owning part is written; remove each one as
// its real definition lands.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "velmor.h"
#include "lib/core/registry.h"
#include "lib/core/level.h"
#include "lib/core/errmes.h"
#include "lib/core/textutil.h"
#include "lib/core/velini.h"

void metafl(const char* cdev) {}
void window(int nx, int ny, int nw, int nh) {}
void scrmod(const char* cmode) {}
void x11mod(const char* cmode) {}
void velini(void) {}
void velfin(void) {}
void erase(void) {}
float getver(void) { return {}; }
int getplv(void) { return {}; }
void vellog(void) {}
VelState* qqgglb() { return nullptr; }
VelState* qqsglb(int mode, int* status) { return nullptr; }
void qqmutex(int leave) {}
VelState* jqqlev(int lo, int hi, const char* routine) { return nullptr; }
VelState* chkini(const char* routine) { return nullptr; }
const char* errmes(const VelState* s, int number) { return nullptr; }
void warnin(VelState* s, int number) {}
void warni1(VelState* s, int number, int value) {}
void warnc1(VelState* s, int number, const char* text) {}
void qqerror(VelState* s, int number, const char* own_text) {}
void qqserr(VelState* s, const char* text) {}
int jqqval(VelState* s, int value, int minimum, int maximum) { return {}; }
int jqqind(VelState* s, const char* list, int count, const char* keyword) { return {}; }
int jqqdat(VelState* s, int day, int month, int year) { return {}; }
void qqerrfil(VelState* s) {}
void upstr(char* text) {}
int qqcopy(char* dst, const char* src, int n) { return {}; }
int trmlen(const char* text) { return {}; }
int dsblnk(char* text, int n) { return {}; }
void defvar(VelState* s) {}
void veli01(VelState* s) {}
void resall(VelState* s) {}
void dprcol(VelState* s, int mode) {}
