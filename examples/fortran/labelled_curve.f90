! A labelled curve: an axis system with axis names and a title, and one
! curve. The page is 2969 x 2099 plot units, from the top left corner with
! y downwards; graf places the axis system with its lower left corner at
! axspos and scales it to the user coordinates given: from, to, first
! label, label step, for X and then for Y. Every real argument is double
! precision; the module velmor refuses a default REAL at compile time.
program labelled_curve
  use velmor
  implicit none
  integer, parameter :: n = 200
  double precision :: x(n), y(n)
  integer :: i

  do i = 1, n
    x(i) = (i - 1) * 8d0 / (n - 1)
    y(i) = 2d0 * exp(-x(i) / 3d0) * sin(3d0 * x(i))
  end do

  call metafl('xwin')     ! the window; 'png', 'pdf', ... write files
  call scrmod('reverse')  ! black on a white background
  call window(50, 50, 800, 600)
  call velini()

  call axspos(400, 1800)
  call name('time t [s]', 'X')
  call name('position [cm]', 'Y')
  call titlin('A damped oscillation', 2)
  call graf(0d0, 8d0, 0d0, 1d0, -2d0, 2d0, -2d0, 1d0)
  call title()

  call color('blue')
  call curve(x, y, n)
  call velfin()           ! waits for the right mouse button over the window
end program labelled_curve
