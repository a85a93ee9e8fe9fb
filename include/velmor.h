/* VELMOR: a scientific plotting library.
 *
 * Plain entry points take their arguments by value. The entry points whose
 * names end in an underscore are for callers that pass every argument by
 * reference and append the lengths of text arguments as hidden size_t values
 * after the ordinary arguments, in the order of the texts (the Fortran
 * convention, as gfortran passes them). A hidden length above INT_MAX is no
 * length a caller means and reads as an empty text. Keywords count with
 * their first four characters; messag_ takes its whole text (up to 256
 * characters in any coding, trailing blanks aside); axis names, title and
 * legend lines are cut after 132 bytes, font names and the legend title
 * after 80 and label texts after 4000, under UTF-8 before a character the
 * cut would split. */
#ifndef VELMOR_H
#define VELMOR_H

#include <stddef.h>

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
VELMOR_API void setfil(const char* cfil);
VELMOR_API void velini(void);
VELMOR_API void velfin(void);
VELMOR_API void erase(void);
VELMOR_API float getver(void);
VELMOR_API int getplv(void);
VELMOR_API void vellog(void);
VELMOR_API void sendbf(void);
VELMOR_API void winupd(void);

/* ---- how a plot ends, messages and the protocol ----
 * finmod, finkey and findly choose how velfin waits in a window ("button",
 * "keep", "nowait", "close", "delay", "keys"); msgmod prints warnings or
 * only counts them; prtmod turns the protocol box on, off or into the error
 * file; errout and errnam send messages into an error file. */
VELMOR_API void finmod(const char* cmode);
VELMOR_API void finkey(const char* ckey);
VELMOR_API void findly(int nsec);
VELMOR_API void msgmod(const char* copt);
VELMOR_API void prtmod(const char* copt);
VELMOR_API void errout(const char* copt);
VELMOR_API void errnam(const char* cfil);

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
VELMOR_API void height(int nheight);
VELMOR_API void angle(int ndeg);
VELMOR_API void chacod(const char* copt);
VELMOR_API void linesp(double xfac);
VELMOR_API void messag(const char* ctext, int nx, int ny);
VELMOR_API void winfnt(const char* cfont);
VELMOR_API void x11fnt(const char* cfont);
VELMOR_API void velalf(void);
VELMOR_API void complx(void);

/* ---- axis systems, axes and number labels ---- */
VELMOR_API void axspos(int nx, int ny);
/* graf: a NaN or infinite argument gives warning 2 and, like a zero range or
 * step, no axis system; the library stays at level 1. */
VELMOR_API void graf(double xa, double xe, double xor_, double xstp, double ya, double ye,
                     double yor, double ystp);
VELMOR_API void endgrf(void);
VELMOR_API void ax2grf(void);
VELMOR_API int nxposn(double x);
VELMOR_API int nyposn(double y);
VELMOR_API void ticks(int n, const char* caxes);
VELMOR_API void ticlen(int nmaj, int nmin);
VELMOR_API void name(const char* cname, const char* caxes);
VELMOR_API void hname(int nhname);

/* ---- page size, picture size and axis lengths ----
 * page sets the page in plot units (before velini; the vector files draw a
 * plot unit as 0.1 mm, so it is also their paper size); winsiz the size of
 * the window or of the raster picture in pixels without a position; axslen
 * the lengths of the X and Y axes of the following axis systems. */
VELMOR_API void page(int nx, int ny);
VELMOR_API void winsiz(int nw, int nh);
VELMOR_API void axslen(int nx, int ny);

/* ---- scaling types and label formats of the next axis systems ----
 * caxes names the axes by their letters ("X", "Y", "XY"). scltyp "LIN" or
 * "LOG": on a logarithmic axis graf takes values (begin, end and first
 * label positive) and the label step in decades. labdec: the decimals of
 * the labels (-1 = chosen so that neighbouring labels differ). labfmt
 * "AUTO", "FIXED", "EXP", "POWER" (10 with a raised exponent), "NONE" or
 * "TEXT" (the texts of labtxt, one per label, each ended by '|'). */
VELMOR_API void scltyp(const char* ctype, const char* caxes);
VELMOR_API void labdec(int ndig, const char* caxes);
VELMOR_API void labfmt(const char* cfmt, const char* caxes);
VELMOR_API void labtxt(const char* ctexts, const char* caxes);
/* grid draws lines across the current axis system at the major ("major"),
 * minor ("minor") or all ("all") ticks of the named axes, in the current
 * line style and colour. */
VELMOR_API void grid(const char* copt, const char* caxes);

/* ---- curves and the title ---- */
VELMOR_API void curve(const double* xray, const double* yray, int n);
VELMOR_API void rline(double x1, double y1, double x2, double y2);
VELMOR_API void rlsymb(int nsym, double x, double y);
VELMOR_API void titlin(const char* cstr, int n);
VELMOR_API void htitle(int nhchar);
VELMOR_API void title(void);

/* ---- legend ----
 * The legend buffer belongs to the caller and is handed in again at every
 * call: nlin x nmax bytes for the nlin entries of nmax characters declared
 * with legini. No routine can know the buffer's size, so the caller must
 * provide that many bytes; only a null buffer is refused (warning 17). The
 * by-reference entry points ignore the buffer's hidden length, so that a
 * Fortran buffer declared as one text (character(len=63) :: cbuf) and one
 * declared as an array of lines (character(len=21) :: cbuf(3), passing 21)
 * both serve legini(cbuf, 3, 21). */
VELMOR_API void legini(char* cbuf, int nlin, int nmax);
VELMOR_API void leglin(char* cbuf, const char* cstr, int nlin);
VELMOR_API void legtit(const char* ctitle);
VELMOR_API void legpat(int ityp, int ithk, int isym, int iclr, int ipat, int ilin);
VELMOR_API void legpos(int nx, int ny);
VELMOR_API void frmclr(int nclr);
VELMOR_API int nxlegn(const char* cbuf);
VELMOR_API int nylegn(const char* cbuf);
VELMOR_API void legend(const char* cbuf, int ncor);

/* ---- line widths, markers, filled areas and error bars ----
 * penwid: the width of every line in plot units (0 = the thinnest line of
 * the device, the default). crvthk: curves in n parallel passes. crvmrk:
 * curves put symbol nsym (-1 = none) at every nstep-th point, with the line
 * ("line") or without it ("noline"). shdpat and mypat choose the fill of
 * areas: shdpat(0) none, 1..15 hatches, 16 solid (the default); mypat
 * hatches at iang degrees, ispace plot units apart, crossed by a second set
 * at right angles when icross is 1. areaf and dareaf fill a polygon of plot
 * coordinates and outline it; fillcv fills between two curves and fillbs
 * between a curve and the line y = base, in user coordinates inside the
 * axis system. errbar draws vertical error bars from y - e1 to y + e2,
 * errhbr horizontal ones from x - e1 to x + e2 (the same array twice for
 * symmetric bars), with end caps ncap plot units wide (errcap, 0 = none). */
VELMOR_API void penwid(int nwidth);
VELMOR_API void crvthk(int nthk);
VELMOR_API void crvmrk(int nsym, int nstep, const char* copt);
VELMOR_API void shdpat(int ipat);
VELMOR_API void mypat(int iang, int ispace, int icross);
VELMOR_API void areaf(const int* nxray, const int* nyray, int n);
VELMOR_API void dareaf(const double* xray, const double* yray, int n);
VELMOR_API void fillcv(const double* xray1, const double* yray1, int n1, const double* xray2,
                       const double* yray2, int n2);
VELMOR_API void fillbs(const double* xray, const double* yray, int n, double base);
VELMOR_API void errbar(const double* xray, const double* yray, const double* e1ray,
                       const double* e2ray, int n);
VELMOR_API void errhbr(const double* xray, const double* yray, const double* e1ray,
                       const double* e2ray, int n);
VELMOR_API void errcap(int ncap);

/* ---- bar graphs and histograms ----
 * barrng draws n bars at positions pray from v1ray to v2ray (a stack: the
 * previous tops as v1ray), barbas from a base value to vray, in the current
 * colour and shading pattern, outlined in colour nclr of barout (-1: none).
 * barori lays them along the Y axis ("horizontal"); barwth sets their width
 * in user units (0: automatic); bargrp(n, gap) puts the bars of n calls side
 * by side at each position. histog counts n values into the nbin bins of
 * nbin + 1 ascending edges, histbn into nbin equal bins from xmin to xmax;
 * both return the counts and, inside an axis system, draw them as bars or as
 * a step outline (hstmod "bars", "steps", "none"). */
VELMOR_API void barrng(const double* pray, const double* v1ray, const double* v2ray, int n);
VELMOR_API void barbas(const double* pray, const double* vray, int n, double base);
VELMOR_API void barwth(double xwidth);
VELMOR_API void barori(const char* copt);
VELMOR_API void bargrp(int ngroup, double xgap);
VELMOR_API void barout(int nclr);
VELMOR_API void histog(const double* xray, int n, const double* edges, int nbin, double* counts);
VELMOR_API void histbn(const double* xray, int n, double xmin, double xmax, int nbin,
                       double* counts);
VELMOR_API void hstmod(const char* copt);

/* ---- contours, colour images and the colour bar ----
 * A grid of nx x ny values: zmat[i + j * nx] is z at (xray[i], yray[j]),
 * a C array double z[ny][nx] or a Fortran zmat(nx, ny); xray and yray
 * strictly increasing or decreasing, spaced evenly or not. conlin draws the
 * contour lines at the nlev levels of zlev, in the current line style and
 * colour, or each level in its colour of the colour table (conclr "table"),
 * labelled with their levels (conlab "levels"). confil fills the regions
 * between consecutive levels of zlev (ascending) in colours of the colour
 * table, or with shading patterns (conpat "pattern"). colimg draws zmat as
 * nx x ny cells over the rectangle xa..xe, ya..ye in user coordinates,
 * each in the colour of its value. The colours span the range of zscale,
 * or else the plot's own (the levels; the values of the image); clrbar
 * draws that range as a colour bar right of the axis system, with an axis
 * labelled from zor in steps of zstp. clrpos places the following bars
 * instead: the lower left corner at (nx, ny), nw wide and nh high (plot
 * units); velini puts them beside the axis system again. */
VELMOR_API void conlin(const double* xray, int nx, const double* yray, int ny, const double* zmat,
                       const double* zlev, int nlev);
VELMOR_API void confil(const double* xray, int nx, const double* yray, int ny, const double* zmat,
                       const double* zlev, int nlev);
VELMOR_API void conclr(const char* copt);
VELMOR_API void conlab(const char* copt);
VELMOR_API void conpat(const char* copt);
VELMOR_API void colimg(const double* zmat, int nx, int ny, double xa, double xe, double ya,
                       double ye);
VELMOR_API void zscale(double zmin, double zmax);
VELMOR_API void clrbar(double zor, double zstp);
VELMOR_API void clrpos(int nx, int ny, int nw, int nh);

/* ---- three-dimensional axis systems ----
 * box3d sets the relative lengths of the box's X, Y and Z sides (default
 * 2, 2, 2); view3d the viewpoint: degrees around the Z axis (0 looks from
 * the low-Y side, with X to the right; positive turns the eye towards high
 * X), degrees above the XY plane (-90 to 90) and the distance from the
 * box's centre in the box's units, outside the sphere around the box
 * (default 30, 30, 8). graf3d, at level 1, scales the three axes as graf
 * does two, draws the box in perspective scaled into the axis rectangle
 * (axspos, axslen) with the X, Y and Z axes on its visible edges, and
 * enters level 3, which endgrf leaves. curv3d joins n points by a polyline,
 * sym3d draws symbol nsym at a point; both draw only inside the box. */
VELMOR_API void box3d(double xlen, double ylen, double zlen);
VELMOR_API void view3d(double azimuth, double elevation, double distance);
VELMOR_API void graf3d(double xa, double xe, double xor_, double xstp, double ya, double ye,
                       double yor, double ystp, double za, double ze, double zor, double zstp);
VELMOR_API void curv3d(const double* xray, const double* yray, const double* zray, int n);
VELMOR_API void sym3d(int nsym, double x, double y, double z);

/* ---- surfaces of a matrix in a three-dimensional axis system ----
 * The grid as for the contours (zmat[i + j * nx] at (xray[i], yray[j])),
 * drawn at level 3. surmsh draws its grid lines as a mesh with the parts
 * the surface hides removed (upper and lower side alike), in the current
 * colour, line style and width. surclr fills its cells in colours of the
 * colour table at the mean of their corners over the range of zscale or the
 * matrix's own, from the farthest cell to the nearest, each outlined in the
 * current colour when surlin asks for it; clrbar then shows the colours. */
VELMOR_API void surmsh(const double* xray, int nx, const double* yray, int ny,
                       const double* zmat);
VELMOR_API void surclr(const double* xray, int nx, const double* yray, int ny,
                       const double* zmat);
VELMOR_API void surlin(const char* copt);

/* ---- threads ---- */
/* Without thrini every thread shares one state record, so only one thread
 * at a time may call the library. thrini(n), called once before any other
 * routine and before the threads start, gives each of up to n threads that
 * plot at the same time a record of its own (a thread's record is freed
 * when the thread ends). Returns 0 when done; 1 when n is below 1 or above
 * 65536, or the registry is on already; 2 when there is not enough memory (the registry
 * stays off); 3 when done, but settings made before it stay with the
 * record of the single-record mode. thrfin switches the registry off and
 * frees every thread's record; call it when the other threads have ended. */
VELMOR_API int thrini(int n);
VELMOR_API void thrfin(void);

/* ---- by-reference entry points ---- */
VELMOR_API void metafl_(const char* cdev, size_t len);
VELMOR_API void window_(const int* nx, const int* ny, const int* nw, const int* nh);
VELMOR_API void scrmod_(const char* cmode, size_t len);
VELMOR_API void x11mod_(const char* cmode, size_t len);
VELMOR_API void setfil_(const char* cfil, size_t len);
VELMOR_API void velini_(void);
VELMOR_API void velfin_(void);
VELMOR_API void erase_(void);
VELMOR_API void sendbf_(void);
VELMOR_API void winupd_(void);
VELMOR_API void color_(const char* cname, size_t len);
VELMOR_API void setrgb_(const double* red, const double* green, const double* blue);
VELMOR_API void hsymbl_(const int* nhsym);

/* by reference: how a plot ends, messages and the protocol */
VELMOR_API void finmod_(const char* cmode, size_t len);
VELMOR_API void finkey_(const char* ckey, size_t len);
VELMOR_API void findly_(const int* nsec);
VELMOR_API void msgmod_(const char* copt, size_t len);
VELMOR_API void prtmod_(const char* copt, size_t len);
VELMOR_API void errout_(const char* copt, size_t len);
VELMOR_API void errnam_(const char* cfil, size_t len);

/* by reference: lines, line styles, colours, symbols, version */
VELMOR_API void line_(const int* nx1, const int* ny1, const int* nx2, const int* ny2);
VELMOR_API void lintyp_(const int* ntyp);
VELMOR_API void solid_(void);
VELMOR_API void dot_(void);
VELMOR_API void dash_(void);
VELMOR_API void chndsh_(void);
VELMOR_API void chndot_(void);
VELMOR_API void dashm_(void);
VELMOR_API void dotl_(void);
VELMOR_API void dashl_(void);
VELMOR_API void myline_(const int* nray, const int* n);
VELMOR_API void setvlt_(const char* ctab, size_t len);
VELMOR_API int intrgb_(const double* red, const double* green, const double* blue);
VELMOR_API void symbol_(const int* nsym, const int* nx, const int* ny);
VELMOR_API float getver_(void);
VELMOR_API int getplv_(void);
VELMOR_API void vellog_(void);

/* by reference: texts and fonts */
VELMOR_API void height_(const int* nheight);
VELMOR_API void angle_(const int* ndeg);
VELMOR_API void chacod_(const char* copt, size_t len);
VELMOR_API void linesp_(const double* xfac);
VELMOR_API void messag_(const char* ctext, const int* nx, const int* ny, size_t len);
VELMOR_API void winfnt_(const char* cfont, size_t len);
VELMOR_API void x11fnt_(const char* cfont, size_t len);
VELMOR_API void velalf_(void);
VELMOR_API void complx_(void);

/* by reference: axis systems, axes and number labels */
VELMOR_API void axspos_(const int* nx, const int* ny);
VELMOR_API void graf_(const double* xa, const double* xe, const double* xor_, const double* xstp,
                      const double* ya, const double* ye, const double* yor, const double* ystp);
VELMOR_API void endgrf_(void);
VELMOR_API void ax2grf_(void);
VELMOR_API int nxposn_(const double* x);
VELMOR_API int nyposn_(const double* y);
VELMOR_API void ticks_(const int* n, const char* caxes, size_t len);
VELMOR_API void ticlen_(const int* nmaj, const int* nmin);
VELMOR_API void name_(const char* cname, const char* caxes, size_t len_name, size_t len_axes);
VELMOR_API void hname_(const int* nhname);

/* by reference: page size, picture size and axis lengths */
VELMOR_API void page_(const int* nx, const int* ny);
VELMOR_API void winsiz_(const int* nw, const int* nh);
VELMOR_API void axslen_(const int* nx, const int* ny);
VELMOR_API void scltyp_(const char* ctype, const char* caxes, size_t len_type, size_t len_axes);
VELMOR_API void labdec_(const int* ndig, const char* caxes, size_t len);
VELMOR_API void labfmt_(const char* cfmt, const char* caxes, size_t len_fmt, size_t len_axes);
VELMOR_API void labtxt_(const char* ctexts, const char* caxes, size_t len_texts, size_t len_axes);
VELMOR_API void grid_(const char* copt, const char* caxes, size_t len_opt, size_t len_axes);

/* by reference: curves and the title */
VELMOR_API void curve_(const double* xray, const double* yray, const int* n);
VELMOR_API void rline_(const double* x1, const double* y1, const double* x2, const double* y2);
VELMOR_API void rlsymb_(const int* nsym, const double* x, const double* y);
VELMOR_API void titlin_(const char* cstr, const int* n, size_t len);
VELMOR_API void htitle_(const int* nhchar);
VELMOR_API void title_(void);

/* by reference: legend */
VELMOR_API void legini_(char* cbuf, const int* nlin, const int* nmax, size_t len);
VELMOR_API void leglin_(char* cbuf, const char* cstr, const int* nlin, size_t len_buf,
                        size_t len_str);
VELMOR_API void legtit_(const char* ctitle, size_t len);
VELMOR_API void legpat_(const int* ityp, const int* ithk, const int* isym, const int* iclr,
                        const int* ipat, const int* ilin);
VELMOR_API void legpos_(const int* nx, const int* ny);
VELMOR_API void frmclr_(const int* nclr);
VELMOR_API int nxlegn_(const char* cbuf, size_t len);
VELMOR_API int nylegn_(const char* cbuf, size_t len);
VELMOR_API void legend_(const char* cbuf, const int* ncor, size_t len);

/* by reference: line widths, markers, filled areas and error bars */
VELMOR_API void penwid_(const int* nwidth);
VELMOR_API void crvthk_(const int* nthk);
VELMOR_API void crvmrk_(const int* nsym, const int* nstep, const char* copt, size_t len);
VELMOR_API void shdpat_(const int* ipat);
VELMOR_API void mypat_(const int* iang, const int* ispace, const int* icross);
VELMOR_API void areaf_(const int* nxray, const int* nyray, const int* n);
VELMOR_API void dareaf_(const double* xray, const double* yray, const int* n);
VELMOR_API void fillcv_(const double* xray1, const double* yray1, const int* n1,
                        const double* xray2, const double* yray2, const int* n2);
VELMOR_API void fillbs_(const double* xray, const double* yray, const int* n, const double* base);
VELMOR_API void errbar_(const double* xray, const double* yray, const double* e1ray,
                        const double* e2ray, const int* n);
VELMOR_API void errhbr_(const double* xray, const double* yray, const double* e1ray,
                        const double* e2ray, const int* n);
VELMOR_API void errcap_(const int* ncap);

/* by reference: bar graphs and histograms */
VELMOR_API void barrng_(const double* pray, const double* v1ray, const double* v2ray, const int* n);
VELMOR_API void barbas_(const double* pray, const double* vray, const int* n, const double* base);
VELMOR_API void barwth_(const double* xwidth);
VELMOR_API void barori_(const char* copt, size_t len);
VELMOR_API void bargrp_(const int* ngroup, const double* xgap);
VELMOR_API void barout_(const int* nclr);
VELMOR_API void histog_(const double* xray, const int* n, const double* edges, const int* nbin,
                        double* counts);
VELMOR_API void histbn_(const double* xray, const int* n, const double* xmin, const double* xmax,
                        const int* nbin, double* counts);
VELMOR_API void hstmod_(const char* copt, size_t len);
/* by reference: contours, colour images and the colour bar */
VELMOR_API void conlin_(const double* xray, const int* nx, const double* yray, const int* ny,
                        const double* zmat, const double* zlev, const int* nlev);
VELMOR_API void confil_(const double* xray, const int* nx, const double* yray, const int* ny,
                        const double* zmat, const double* zlev, const int* nlev);
VELMOR_API void conclr_(const char* copt, size_t len);
VELMOR_API void conlab_(const char* copt, size_t len);
VELMOR_API void conpat_(const char* copt, size_t len);
VELMOR_API void colimg_(const double* zmat, const int* nx, const int* ny, const double* xa,
                        const double* xe, const double* ya, const double* ye);
VELMOR_API void zscale_(const double* zmin, const double* zmax);
VELMOR_API void clrbar_(const double* zor, const double* zstp);
VELMOR_API void clrpos_(const int* nx, const int* ny, const int* nw, const int* nh);

/* by reference: three-dimensional axis systems */
VELMOR_API void box3d_(const double* xlen, const double* ylen, const double* zlen);
VELMOR_API void view3d_(const double* azimuth, const double* elevation, const double* distance);
VELMOR_API void graf3d_(const double* xa, const double* xe, const double* xor_, const double* xstp,
                        const double* ya, const double* ye, const double* yor, const double* ystp,
                        const double* za, const double* ze, const double* zor,
                        const double* zstp);
VELMOR_API void curv3d_(const double* xray, const double* yray, const double* zray, const int* n);
VELMOR_API void sym3d_(const int* nsym, const double* x, const double* y, const double* z);

/* by reference: surfaces */
VELMOR_API void surmsh_(const double* xray, const int* nx, const double* yray, const int* ny,
                        const double* zmat);
VELMOR_API void surclr_(const double* xray, const int* nx, const double* yray, const int* ny,
                        const double* zmat);
VELMOR_API void surlin_(const char* copt, size_t len);

/* by reference: threads */
VELMOR_API int thrini_(const int* n);
VELMOR_API void thrfin_(void);

#ifdef __cplusplus
}
#endif

#endif /* VELMOR_H */
