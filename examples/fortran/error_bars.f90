! Measurements with error bars and a model curve: markers at every point
! without a line (crvmrk), vertical bars with separate lower and upper
! errors and horizontal ones of the same size both ways, end caps of
! errcap's width, and lines two plot units wide for everything (penwid).
program error_bars
  use velmor
  implicit none
  integer, parameter :: ndata = 12, nmodel = 200
  double precision :: x(ndata), y(ndata), below(ndata), above(ndata), across(ndata)
  double precision :: mx(nmodel), my(nmodel)
  character(len=12) :: cbuf(2)
  integer :: i

  do i = 1, ndata
    x(i) = 0.5d0 + 0.8d0 * (i - 1)
    y(i) = 2d0 * exp(-x(i) / 4d0) + 0.15d0 * sin(3d0 * (i - 1))
    below(i) = 0.1d0 + 0.02d0 * (i - 1)
    above(i) = 0.2d0 + 0.01d0 * (i - 1)
    across(i) = 0.2d0
  end do
  do i = 1, nmodel
    mx(i) = (i - 1) * 10d0 / (nmodel - 1)
    my(i) = 2d0 * exp(-mx(i) / 4d0)
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call penwid(8)
  call name('time', 'X')
  call name('signal', 'Y')
  call titlin('Error bars', 2)
  call graf(0d0, 10d0, 0d0, 2d0, 0d0, 2.5d0, 0d0, 0.5d0)
  call title()

  call color('red')
  call curve(mx, my, nmodel)
  call color('blue')
  call errcap(30)
  call errbar(x, y, below, above, ndata)
  call errhbr(x, y, across, across, ndata)
  call hsymbl(30)
  call crvmrk(21, 1, 'noline')
  call curve(x, y, ndata)

  call color('fore')
  call legini(cbuf, 2, 12)
  call leglin(cbuf, 'model', 1)
  call leglin(cbuf, 'measured', 2)
  call legend(cbuf, 7)
  call velfin()
end program error_bars
