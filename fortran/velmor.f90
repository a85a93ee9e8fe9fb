! The VELMOR library for Fortran programs: `use velmor` declares every
! routine with its arguments, so that a wrong kind, a wrong type or a missing
! argument is a compile error instead of a wrong plot.
!
! The routines are the by-reference entry points of velmor.h (graf_ for
! graf, ...): each interface below is an external procedure that gfortran
! calls by its name with an underscore, every argument by reference and the
! length of each text as a hidden size_t after the other arguments. Numbers
! are default integers and double precision reals; the arrays of curve are
! double precision; texts are of any length (keywords are read to their
! first four characters). The legend buffer may be one text or an array of
! lines (character(len=21) :: cbuf(3)), of nlin x nmax characters in all.
!
! A routine added to velmor.h gets its interface here, in the section of its
! subsystem, with the argument names of the header, intent(in) for every
! argument the header declares const and intent(inout) for the others; a
! test compares the interfaces with the header's declarations.
module velmor
  implicit none

  interface
    ! ---- initialisation, termination, device and page ----
    subroutine metafl(cdev)
      character(len=*), intent(in) :: cdev
    end subroutine metafl
    subroutine window(nx, ny, nw, nh)
      integer, intent(in) :: nx, ny, nw, nh
    end subroutine window
    subroutine scrmod(cmode)
      character(len=*), intent(in) :: cmode
    end subroutine scrmod
    subroutine x11mod(cmode)
      character(len=*), intent(in) :: cmode
    end subroutine x11mod
    subroutine setfil(cfil)
      character(len=*), intent(in) :: cfil
    end subroutine setfil
    subroutine velini()
    end subroutine velini
    subroutine velfin()
    end subroutine velfin
    subroutine erase()
    end subroutine erase
    subroutine sendbf()
    end subroutine sendbf
    subroutine winupd()
    end subroutine winupd
    subroutine color(cname)
      character(len=*), intent(in) :: cname
    end subroutine color
    subroutine setrgb(red, green, blue)
      double precision, intent(in) :: red, green, blue
    end subroutine setrgb
    subroutine hsymbl(nhsym)
      integer, intent(in) :: nhsym
    end subroutine hsymbl

    subroutine page(nx, ny)
      integer, intent(in) :: nx, ny
    end subroutine page
    subroutine winsiz(nw, nh)
      integer, intent(in) :: nw, nh
    end subroutine winsiz
    ! ---- how a plot ends, messages and the protocol ----
    subroutine finmod(cmode)
      character(len=*), intent(in) :: cmode
    end subroutine finmod
    subroutine finkey(ckey)
      character(len=*), intent(in) :: ckey
    end subroutine finkey
    subroutine findly(nsec)
      integer, intent(in) :: nsec
    end subroutine findly
    subroutine msgmod(copt)
      character(len=*), intent(in) :: copt
    end subroutine msgmod
    subroutine prtmod(copt)
      character(len=*), intent(in) :: copt
    end subroutine prtmod
    subroutine errout(copt)
      character(len=*), intent(in) :: copt
    end subroutine errout
    subroutine errnam(cfil)
      character(len=*), intent(in) :: cfil
    end subroutine errnam

    ! ---- lines, line styles, colours, symbols, version ----
    subroutine line(nx1, ny1, nx2, ny2)
      integer, intent(in) :: nx1, ny1, nx2, ny2
    end subroutine line
    subroutine lintyp(ntyp)
      integer, intent(in) :: ntyp
    end subroutine lintyp
    subroutine solid()
    end subroutine solid
    subroutine dot()
    end subroutine dot
    subroutine dash()
    end subroutine dash
    subroutine chndsh()
    end subroutine chndsh
    subroutine chndot()
    end subroutine chndot
    subroutine dashm()
    end subroutine dashm
    subroutine dotl()
    end subroutine dotl
    subroutine dashl()
    end subroutine dashl
    subroutine myline(nray, n)
      integer, intent(in) :: nray(*)
      integer, intent(in) :: n
    end subroutine myline
    subroutine setvlt(ctab)
      character(len=*), intent(in) :: ctab
    end subroutine setvlt
    integer function intrgb(red, green, blue)
      double precision, intent(in) :: red, green, blue
    end function intrgb
    subroutine symbol(nsym, nx, ny)
      integer, intent(in) :: nsym, nx, ny
    end subroutine symbol
    real function getver()
    end function getver
    integer function getplv()
    end function getplv
    subroutine vellog()
    end subroutine vellog

    ! ---- texts and fonts ----
    subroutine height(nheight)
      integer, intent(in) :: nheight
    end subroutine height
    subroutine angle(ndeg)
      integer, intent(in) :: ndeg
    end subroutine angle
    subroutine chacod(copt)
      character(len=*), intent(in) :: copt
    end subroutine chacod
    subroutine linesp(xfac)
      double precision, intent(in) :: xfac
    end subroutine linesp
    subroutine messag(ctext, nx, ny)
      character(len=*), intent(in) :: ctext
      integer, intent(in) :: nx, ny
    end subroutine messag
    subroutine winfnt(cfont)
      character(len=*), intent(in) :: cfont
    end subroutine winfnt
    subroutine x11fnt(cfont)
      character(len=*), intent(in) :: cfont
    end subroutine x11fnt
    subroutine velalf()
    end subroutine velalf
    subroutine complx()
    end subroutine complx

    ! ---- axis systems, axes and number labels ----
    subroutine axspos(nx, ny)
      integer, intent(in) :: nx, ny
    end subroutine axspos
    subroutine graf(xa, xe, xor, xstp, ya, ye, yor, ystp)
      double precision, intent(in) :: xa, xe, xor, xstp, ya, ye, yor, ystp
    end subroutine graf
    subroutine endgrf()
    end subroutine endgrf
    subroutine ax2grf()
    end subroutine ax2grf
    integer function nxposn(x)
      double precision, intent(in) :: x
    end function nxposn
    integer function nyposn(y)
      double precision, intent(in) :: y
    end function nyposn
    subroutine ticks(n, caxes)
      integer, intent(in) :: n
      character(len=*), intent(in) :: caxes
    end subroutine ticks
    subroutine ticlen(nmaj, nmin)
      integer, intent(in) :: nmaj, nmin
    end subroutine ticlen
    subroutine name(cname, caxes)
      character(len=*), intent(in) :: cname, caxes
    end subroutine name
    subroutine hname(nhname)
      integer, intent(in) :: nhname
    end subroutine hname
    subroutine axslen(nx, ny)
      integer, intent(in) :: nx, ny
    end subroutine axslen
    subroutine scltyp(ctype, caxes)
      character(len=*), intent(in) :: ctype, caxes
    end subroutine scltyp
    subroutine labdec(ndig, caxes)
      integer, intent(in) :: ndig
      character(len=*), intent(in) :: caxes
    end subroutine labdec
    subroutine labfmt(cfmt, caxes)
      character(len=*), intent(in) :: cfmt, caxes
    end subroutine labfmt
    subroutine labtxt(ctexts, caxes)
      character(len=*), intent(in) :: ctexts, caxes
    end subroutine labtxt
    subroutine grid(copt, caxes)
      character(len=*), intent(in) :: copt, caxes
    end subroutine grid

    ! ---- curves and the title ----
    subroutine curve(xray, yray, n)
      double precision, intent(in) :: xray(*)
      double precision, intent(in) :: yray(*)
      integer, intent(in) :: n
    end subroutine curve
    subroutine rline(x1, y1, x2, y2)
      double precision, intent(in) :: x1, y1, x2, y2
    end subroutine rline
    subroutine rlsymb(nsym, x, y)
      integer, intent(in) :: nsym
      double precision, intent(in) :: x, y
    end subroutine rlsymb
    subroutine titlin(cstr, n)
      character(len=*), intent(in) :: cstr
      integer, intent(in) :: n
    end subroutine titlin
    subroutine htitle(nhchar)
      integer, intent(in) :: nhchar
    end subroutine htitle
    subroutine title()
    end subroutine title

    ! ---- legend ----
    subroutine legini(cbuf, nlin, nmax)
      character(len=*), intent(inout) :: cbuf(*)
      integer, intent(in) :: nlin, nmax
    end subroutine legini
    subroutine leglin(cbuf, cstr, nlin)
      character(len=*), intent(inout) :: cbuf(*)
      character(len=*), intent(in) :: cstr
      integer, intent(in) :: nlin
    end subroutine leglin
    subroutine legtit(ctitle)
      character(len=*), intent(in) :: ctitle
    end subroutine legtit
    subroutine legpat(ityp, ithk, isym, iclr, ipat, ilin)
      integer, intent(in) :: ityp, ithk, isym, iclr, ipat, ilin
    end subroutine legpat
    subroutine legpos(nx, ny)
      integer, intent(in) :: nx, ny
    end subroutine legpos
    subroutine frmclr(nclr)
      integer, intent(in) :: nclr
    end subroutine frmclr
    integer function nxlegn(cbuf)
      character(len=*), intent(in) :: cbuf(*)
    end function nxlegn
    integer function nylegn(cbuf)
      character(len=*), intent(in) :: cbuf(*)
    end function nylegn
    subroutine legend(cbuf, ncor)
      character(len=*), intent(in) :: cbuf(*)
      integer, intent(in) :: ncor
    end subroutine legend

    ! ---- line widths, markers, filled areas and error bars ----
    subroutine penwid(nwidth)
      integer, intent(in) :: nwidth
    end subroutine penwid
    subroutine crvthk(nthk)
      integer, intent(in) :: nthk
    end subroutine crvthk
    subroutine crvmrk(nsym, nstep, copt)
      integer, intent(in) :: nsym, nstep
      character(len=*), intent(in) :: copt
    end subroutine crvmrk
    subroutine shdpat(ipat)
      integer, intent(in) :: ipat
    end subroutine shdpat
    subroutine mypat(iang, ispace, icross)
      integer, intent(in) :: iang, ispace, icross
    end subroutine mypat
    subroutine areaf(nxray, nyray, n)
      integer, intent(in) :: nxray(*), nyray(*)
      integer, intent(in) :: n
    end subroutine areaf
    subroutine dareaf(xray, yray, n)
      double precision, intent(in) :: xray(*), yray(*)
      integer, intent(in) :: n
    end subroutine dareaf
    subroutine fillcv(xray1, yray1, n1, xray2, yray2, n2)
      double precision, intent(in) :: xray1(*), yray1(*)
      integer, intent(in) :: n1
      double precision, intent(in) :: xray2(*), yray2(*)
      integer, intent(in) :: n2
    end subroutine fillcv
    subroutine fillbs(xray, yray, n, base)
      double precision, intent(in) :: xray(*), yray(*)
      integer, intent(in) :: n
      double precision, intent(in) :: base
    end subroutine fillbs
    subroutine errbar(xray, yray, e1ray, e2ray, n)
      double precision, intent(in) :: xray(*), yray(*), e1ray(*), e2ray(*)
      integer, intent(in) :: n
    end subroutine errbar
    subroutine errhbr(xray, yray, e1ray, e2ray, n)
      double precision, intent(in) :: xray(*), yray(*), e1ray(*), e2ray(*)
      integer, intent(in) :: n
    end subroutine errhbr
    subroutine errcap(ncap)
      integer, intent(in) :: ncap
    end subroutine errcap

    ! ---- bar graphs and histograms ----
    subroutine barrng(pray, v1ray, v2ray, n)
      double precision, intent(in) :: pray(*), v1ray(*), v2ray(*)
      integer, intent(in) :: n
    end subroutine barrng
    subroutine barbas(pray, vray, n, base)
      double precision, intent(in) :: pray(*), vray(*)
      integer, intent(in) :: n
      double precision, intent(in) :: base
    end subroutine barbas
    subroutine barwth(xwidth)
      double precision, intent(in) :: xwidth
    end subroutine barwth
    subroutine barori(copt)
      character(len=*), intent(in) :: copt
    end subroutine barori
    subroutine bargrp(ngroup, xgap)
      integer, intent(in) :: ngroup
      double precision, intent(in) :: xgap
    end subroutine bargrp
    subroutine barout(nclr)
      integer, intent(in) :: nclr
    end subroutine barout
    subroutine histog(xray, n, edges, nbin, counts)
      double precision, intent(in) :: xray(*)
      integer, intent(in) :: n
      double precision, intent(in) :: edges(*)
      integer, intent(in) :: nbin
      double precision, intent(inout) :: counts(*)
    end subroutine histog
    subroutine histbn(xray, n, xmin, xmax, nbin, counts)
      double precision, intent(in) :: xray(*)
      integer, intent(in) :: n
      double precision, intent(in) :: xmin, xmax
      integer, intent(in) :: nbin
      double precision, intent(inout) :: counts(*)
    end subroutine histbn
    subroutine hstmod(copt)
      character(len=*), intent(in) :: copt
    end subroutine hstmod

    ! ---- contours, colour images and the colour bar ----
    subroutine conlin(xray, nx, yray, ny, zmat, zlev, nlev)
      double precision, intent(in) :: xray(*)
      integer, intent(in) :: nx
      double precision, intent(in) :: yray(*)
      integer, intent(in) :: ny
      double precision, intent(in) :: zmat(*), zlev(*)
      integer, intent(in) :: nlev
    end subroutine conlin
    subroutine confil(xray, nx, yray, ny, zmat, zlev, nlev)
      double precision, intent(in) :: xray(*)
      integer, intent(in) :: nx
      double precision, intent(in) :: yray(*)
      integer, intent(in) :: ny
      double precision, intent(in) :: zmat(*), zlev(*)
      integer, intent(in) :: nlev
    end subroutine confil
    subroutine conclr(copt)
      character(len=*), intent(in) :: copt
    end subroutine conclr
    subroutine conlab(copt)
      character(len=*), intent(in) :: copt
    end subroutine conlab
    subroutine conpat(copt)
      character(len=*), intent(in) :: copt
    end subroutine conpat
    subroutine colimg(zmat, nx, ny, xa, xe, ya, ye)
      double precision, intent(in) :: zmat(*)
      integer, intent(in) :: nx, ny
      double precision, intent(in) :: xa, xe, ya, ye
    end subroutine colimg
    subroutine zscale(zmin, zmax)
      double precision, intent(in) :: zmin, zmax
    end subroutine zscale
    subroutine clrbar(zor, zstp)
      double precision, intent(in) :: zor, zstp
    end subroutine clrbar
    subroutine clrpos(nx, ny, nw, nh)
      integer, intent(in) :: nx, ny, nw, nh
    end subroutine clrpos

    ! ---- three-dimensional axis systems ----
    subroutine box3d(xlen, ylen, zlen)
      double precision, intent(in) :: xlen, ylen, zlen
    end subroutine box3d
    subroutine view3d(azimuth, elevation, distance)
      double precision, intent(in) :: azimuth, elevation, distance
    end subroutine view3d
    subroutine graf3d(xa, xe, xor, xstp, ya, ye, yor, ystp, za, ze, zor, zstp)
      double precision, intent(in) :: xa, xe, xor, xstp, ya, ye, yor, ystp
      double precision, intent(in) :: za, ze, zor, zstp
    end subroutine graf3d
    subroutine curv3d(xray, yray, zray, n)
      double precision, intent(in) :: xray(*), yray(*), zray(*)
      integer, intent(in) :: n
    end subroutine curv3d
    subroutine sym3d(nsym, x, y, z)
      integer, intent(in) :: nsym
      double precision, intent(in) :: x, y, z
    end subroutine sym3d

    ! ---- surfaces ----
    subroutine surmsh(xray, nx, yray, ny, zmat)
      double precision, intent(in) :: xray(*)
      integer, intent(in) :: nx
      double precision, intent(in) :: yray(*)
      integer, intent(in) :: ny
      double precision, intent(in) :: zmat(*)
    end subroutine surmsh
    subroutine surclr(xray, nx, yray, ny, zmat)
      double precision, intent(in) :: xray(*)
      integer, intent(in) :: nx
      double precision, intent(in) :: yray(*)
      integer, intent(in) :: ny
      double precision, intent(in) :: zmat(*)
    end subroutine surclr
    subroutine surlin(copt)
      character(len=*), intent(in) :: copt
    end subroutine surlin

    ! ---- threads ----
    integer function thrini(n)
      integer, intent(in) :: n
    end function thrini
    subroutine thrfin()
    end subroutine thrfin
  end interface
end module velmor
