/* VELMOR: a scientific plotting library.
 *
 * Plain entry points take their arguments by value. The entry points whose
 * names end in an underscore are for callers that pass every argument by
 * reference and append the lengths of text arguments as hidden 32-bit
 * integers after the ordinary arguments (the Fortran convention). */
#ifndef VELMOR_H
#define VELMOR_H

#if defined(VELMOR_BUILDING_LIBRARY)
#define VELMOR_API __attribute__((visibility("default")))
#else
#define VELMOR_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- initialisation, termination, device and page ---- */
VELMOR_API void metafl(const char* cdev);
VELMOR_API void window(int nx, int ny, int nw, int nh);
VELMOR_API void scrmod(const char* cmode);
VELMOR_API void x11mod(const char* cmode);
VELMOR_API void velini(void);
VELMOR_API void velfin(void);
VELMOR_API void erase(void);
VELMOR_API float getver(void);
VELMOR_API int getplv(void);
VELMOR_API void vellog(void);
VELMOR_API void sendbf(void);
VELMOR_API void winupd(void);

/* ---- lines, line styles, colours, symbols ---- */
VELMOR_API void line(int nx1, int ny1, int nx2, int ny2);
VELMOR_API void lintyp(int ntyp);
VELMOR_API void solid(void);
VELMOR_API void dot(void);
VELMOR_API void dash(void);
VELMOR_API void chndsh(void);
VELMOR_API void chndot(void);
VELMOR_API void dashm(void);
VELMOR_API void dotl(void);
VELMOR_API void dashl(void);
VELMOR_API void myline(const int* nray, int n);
VELMOR_API void color(const char* cname);
VELMOR_API void setrgb(double red, double green, double blue);
VELMOR_API void setvlt(const char* ctab);
VELMOR_API int intrgb(double red, double green, double blue);
VELMOR_API void hsymbl(int nhsym);
VELMOR_API void symbol(int nsym, int nx, int ny);

/* ---- texts and fonts ---- */

/* ---- axis systems, axes and number labels ---- */

/* ---- curves and the title ---- */
VELMOR_API void curve(const double* xray, const double* yray, int n);
VELMOR_API void rline(double x1, double y1, double x2, double y2);
VELMOR_API void rlsymb(int nsym, double x, double y);

/* ---- legend ---- */

/* ---- threads ---- */

/* ---- by-reference entry points ---- */
VELMOR_API void metafl_(const char* cdev, int len);
VELMOR_API void window_(const int* nx, const int* ny, const int* nw, const int* nh);
VELMOR_API void scrmod_(const char* cmode, int len);
VELMOR_API void x11mod_(const char* cmode, int len);
VELMOR_API void velini_(void);
VELMOR_API void velfin_(void);
VELMOR_API void erase_(void);
VELMOR_API void sendbf_(void);
VELMOR_API void winupd_(void);
VELMOR_API void color_(const char* cname, int len);
VELMOR_API void setrgb_(const double* red, const double* green, const double* blue);
VELMOR_API void hsymbl_(const int* nhsym);

/* by reference: lines, line styles, colours, symbols, version */

/* by reference: texts and fonts */

/* by reference: axis systems, axes and number labels */

/* by reference: curves and the title */
VELMOR_API void curve_(const double* xray, const double* yray, const int* n);
VELMOR_API void rline_(const double* x1, const double* y1, const double* x2, const double* y2);
VELMOR_API void rlsymb_(const int* nsym, const double* x, const double* y);

/* by reference: legend */

/* by reference: threads */

#ifdef __cplusplus
}
#endif

#endif /* VELMOR_H */
