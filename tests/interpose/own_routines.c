/* A program with functions of its own named like routines that the library
 * calls internally (a curses library exports `erase`, for one). The library
 * must keep calling its own routines: the program's are never reached from
 * inside it. Two plots with different screen modes make the second velini
 * clear the window through the library's erase; every velini sets the
 * default line pattern and colour table through myline and setvlt. */
#include <stdio.h>
#include <string.h>
#include <velmor.h>

static int foreign_calls = 0;
static char last_foreign[16] = "";

static void note(const char* name) {
  ++foreign_calls;
  strncpy(last_foreign, name, sizeof last_foreign - 1);
}

void erase(void) { note("erase"); }
void setvlt(const char* ctab) { (void)ctab; note("setvlt"); }
void myline(const int* nray, int n) { (void)nray; (void)n; note("myline"); }

static void plot(const char* screen_mode) {
  metafl("xwin");
  scrmod(screen_mode);
  window(50, 50, 400, 300);
  velini();
  line(100, 100, 2869, 1999);
  velfin();
}

int main(void) {
  plot("reverse");
  plot("noreverse");
  if (foreign_calls != 0) {
    printf("the library called the program's %s (%d calls)\n", last_foreign, foreign_calls);
    return 1;
  }
  /* The program's own calls still reach its own functions. */
  erase();
  if (foreign_calls != 1) {
    printf("the program's erase was not called by the program\n");
    return 1;
  }
  printf("the library called only its own routines\n");
  return 0;
}
