! Filled areas: the area under a curve down to a base line in a solid
! colour, the band between two curves hatched, and a legend whose samples
! show the fills. fillbs and fillcv fill with the pattern chosen by shdpat
! (or mypat) and stay inside the axis system.
program filled_areas
  use velmor
  implicit none
  integer, parameter :: n = 300
  double precision :: x(n), y(n), lower(n), upper(n)
  character(len=16) :: cbuf(2)
  integer :: i

  do i = 1, n
    x(i) = (i - 1) * 10d0 / (n - 1)
    y(i) = 0.6d0 * sin(x(i)) * exp(-x(i) / 8d0)
    lower(i) = 0.5d0 + 0.2d0 * cos(x(i))
    upper(i) = lower(i) + 0.15d0 + 0.1d0 * sin(2d0 * x(i))
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call name('x', 'X')
  call name('y', 'Y')
  call titlin('Filled areas', 2)
  call graf(0d0, 10d0, 0d0, 2d0, -1d0, 1d0, -1d0, 0.5d0)
  call title()

  call color('blue')
  call shdpat(16)  ! solid
  call fillbs(x, y, n, 0d0)
  call color('red')
  call shdpat(3)   ! crossed hatches at 45 and 135 degrees
  call fillcv(x, lower, n, x, upper, n)
  call curve(x, lower, n)
  call curve(x, upper, n)

  call color('fore')
  call legini(cbuf, 2, 16)
  call leglin(cbuf, 'damped wave', 1)
  call leglin(cbuf, 'band', 2)
  call legpat(-1, 1, -1, intrgb(0d0, 0d0, 1d0), 16, 1)
  call legpat(-1, 1, -1, intrgb(1d0, 0d0, 0d0), 3, 2)
  call legend(cbuf, 5)
  call velfin()
end program filled_areas
