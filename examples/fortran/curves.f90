! Two curves in an axis system with a legend: the legend takes each
! curve's colour and line style as the curve is drawn. The legend buffer
! belongs to the program: nlin lines of nmax characters, here an array of
! two lines of 16 characters for legini(cbuf, 2, 16).
program curves
  use velmor
  implicit none
  integer, parameter :: n = 200
  double precision :: x(n), s(n), c(n)
  character(len=16) :: cbuf(2)
  integer :: i

  do i = 1, n
    x(i) = (i - 1) * 0.05d0
    s(i) = sin(x(i))
    c(i) = cos(x(i)) * exp(-x(i) / 5d0)
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call name('x', 'X')
  call name('y', 'Y')
  call titlin('Damped and undamped waves', 2)
  call graf(0d0, 10d0, 0d0, 2d0, -1d0, 1d0, -1d0, 0.5d0)
  call title()

  call color('blue')
  call curve(x, s, n)
  call color('red')
  call dash()
  call curve(x, c, n)
  call solid()

  call color('fore')
  call legini(cbuf, 2, 16)
  call leglin(cbuf, 'sin(x)', 1)
  call leglin(cbuf, 'cos(x) e^-x/5', 2)
  call legend(cbuf, 7)
  call velfin()
end program curves
