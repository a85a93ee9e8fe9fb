! Several axis systems on one page, here four of 1100 x 650 plot units.
! axslen sets the axis lengths and axspos the lower left corner of the next
! axis system, in plot units from the top left of the page (y downwards);
! graf draws it and scales it to user coordinates; endgrf ends it, so that
! the next one can begin. scltyp('log', 'Y') makes the Y axes that follow
! logarithmic: graf then takes values and a label step in decades.
program axis_systems
  use velmor
  implicit none
  integer, parameter :: n = 150
  double precision :: x(n), y(n), xi
  integer :: i

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()

  call panel(300, 900, 'phase [rad]', 'sin')
  call graf(0d0, 6.3d0, 0d0, 1d0, -1d0, 1d0, -1d0, 0.5d0)
  do i = 1, n
    x(i) = (i - 1) * 6.3d0 / (n - 1)
    y(i) = sin(x(i))
  end do
  call color('red')
  call curve(x, y, n)
  call color('fore')
  call endgrf()

  call panel(1750, 900, 'time [h]', 'cells [1000]')
  call graf(0d0, 12d0, 0d0, 3d0, 0d0, 50d0, 0d0, 25d0)
  do i = 1, n
    x(i) = (i - 1) * 12d0 / (n - 1)
    y(i) = 50d0 / (1d0 + exp(-(x(i) - 6d0)))
  end do
  call color('blue')
  call curve(x, y, n)
  call color('fore')
  call endgrf()

  call panel(300, 1850, 'time [s]', 'activity')
  call scltyp('log', 'Y')
  call graf(0d0, 6d0, 0d0, 2d0, 1d0, 1000d0, 1d0, 1d0)
  do i = 1, n
    x(i) = (i - 1) * 6d0 / (n - 1)
    y(i) = 1000d0 * exp(-x(i))
  end do
  call color('magenta')
  call curve(x, y, n)
  call color('fore')
  call endgrf()
  call scltyp('lin', 'Y')

  call panel(1750, 1850, 'x', 'measured')
  call graf(0d0, 10d0, 0d0, 2d0, -1d0, 1d0, -1d0, 1d0)
  call hsymbl(20)
  call color('orange')
  do i = 0, 39
    xi = i * 0.25d0
    call rlsymb(21, xi, cos(xi) * exp(-xi / 5d0) + 0.1d0 * sin(7.3d0 * i))
  end do
  call color('fore')
  call endgrf()
  call velfin()

contains

  ! Starts the axis system whose lower left corner is (nx, ny).
  subroutine panel(nx, ny, xname, yname)
    integer, intent(in) :: nx, ny
    character(len=*), intent(in) :: xname, yname
    call axslen(1100, 650)
    call axspos(nx, ny)
    call name(xname, 'X')
    call name(yname, 'Y')
  end subroutine panel

end program axis_systems
