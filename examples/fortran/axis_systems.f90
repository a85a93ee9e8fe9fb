! Several axis systems on one page. axspos sets the lower left corner of
! the next axis system in plot units (from the top left of the page, y
! downwards); graf draws it and scales it to user coordinates; endgrf ends
! it, so that the next one can begin. Every axis system here has the
! default size of 1980 x 1400 plot units, so they overlap: each curve is
! drawn in the scaling of its own axes.
program axis_systems
  use velmor
  implicit none
  integer, parameter :: n = 150
  double precision :: x(n), y(n)
  integer :: i

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call ax2grf()  ! axes on the lower and left sides only

  ! Upper left: a sine over one period.
  call axspos(350, 1450)
  call name('phase [rad]', 'X')
  call name('sin', 'Y')
  call graf(0d0, 6.3d0, 0d0, 1d0, -1d0, 1d0, -1d0, 0.5d0)
  do i = 1, n
    x(i) = (i - 1) * 6.3d0 / (n - 1)
    y(i) = sin(x(i))
  end do
  call color('red')
  call curve(x, y, n)
  call color('fore')
  call endgrf()

  ! Lower right: a growth curve in a scaling of its own.
  call ax2grf()
  call axspos(900, 1880)
  call name('time [h]', 'X')
  call name('cells [1000]', 'Y')
  call graf(0d0, 12d0, 0d0, 2d0, 0d0, 50d0, 0d0, 10d0)
  do i = 1, n
    x(i) = (i - 1) * 12d0 / (n - 1)
    y(i) = 50d0 / (1d0 + exp(-(x(i) - 6d0)))
  end do
  call color('blue')
  call curve(x, y, n)
  call color('fore')
  call endgrf()
  call velfin()
end program axis_systems
