! Logarithmic axes, label formats and grids. scltyp('log', 'XY') makes the
! axes of the next axis system logarithmic: graf then takes the values
! themselves and a label step in decades, labels are powers of ten and the
! decades carry minor ticks at 2 to 9. grid draws lines at the ticks in the
! current colour and line style. Labels choose their decimals so that
! neighbours differ; labfmt picks a format and labtxt gives texts.
program log_axes
  use velmor
  implicit none
  integer, parameter :: n = 200
  double precision :: x(n), y(n)
  double precision, parameter :: month(6) = [0d0, 1d0, 2d0, 3d0, 4d0, 5d0]
  double precision, parameter :: rate(6) = &
      [0.0004d0, 0.0011d0, 0.0017d0, 0.0013d0, 0.0016d0, 0.0019d0]
  integer :: i

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()

  ! A low-pass filter's response over eight decades, with a two-level grid.
  call axslen(1800, 800)
  call axspos(450, 1000)
  call name('frequency [Hz]', 'X')
  call name('gain', 'Y')
  call scltyp('log', 'XY')
  call graf(0.01d0, 1d6, 0.01d0, 1d0, 1d-6, 10d0, 1d-6, 1d0)
  call setrgb(0.7d0, 0.7d0, 0.7d0)
  call dot()
  call grid('minor', 'XY')
  call solid()
  call grid('major', 'XY')
  do i = 1, n
    x(i) = 10d0**(-2d0 + 8d0 * (i - 1) / (n - 1))
    y(i) = 1d0 / (1d0 + (x(i) / 30d0)**2d0)
  end do
  call color('blue')
  call curve(x, y, n)
  call color('fore')
  call endgrf()
  call scltyp('lin', 'XY')

  ! Tiny and large values: powers of ten chosen by themselves.
  call axslen(1050, 650)
  call axspos(450, 1900)
  call name('time [s]', 'X')
  call name('charge [C]', 'Y')
  call graf(0d0, 1d-6, 0d0, 2d-7, 0d0, 3d6, 0d0, 1d6)
  do i = 1, n
    x(i) = (i - 1) * 1d-6 / (n - 1)
    y(i) = 3d6 * (1d0 - exp(-x(i) / 2d-7))
  end do
  call color('red')
  call curve(x, y, n)
  call color('fore')
  call endgrf()

  ! The caller's texts on X, exponential labels on Y.
  call axslen(950, 650)
  call axspos(1950, 1900)
  call name('month', 'X')
  call name('rate', 'Y')
  call labtxt('Jan|Feb|Mar|Apr|May|Jun', 'X')
  call labfmt('exp', 'Y')
  call graf(0d0, 5d0, 0d0, 1d0, 0d0, 0.002d0, 0d0, 0.0005d0)
  call color('green')
  call curve(month, rate, 6)
  call color('fore')
  call endgrf()
  call velfin()
end program log_axes
