! A surface of filled quadrilaterals coloured through the colour table,
! painted from the back to the front and outlined, with the colour bar of
! its values beside the box. zmat(i, j) is the value at (x(i), y(j)).
program coloured_surface
  use velmor
  implicit none
  integer, parameter :: nx = 30, ny = 24
  double precision :: x(nx), y(ny), zmat(nx, ny)
  integer :: i, j

  do i = 1, nx
    x(i) = -2d0 + 4d0 * (i - 1) / (nx - 1)
  end do
  do j = 1, ny
    y(j) = -2d0 + 4d0 * (j - 1) / (ny - 1)
  end do
  do j = 1, ny
    do i = 1, nx
      zmat(i, j) = x(i) * exp(-x(i) * x(i) - y(j) * y(j)) * 2d0
    end do
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call axspos(400, 1800)
  call axslen(1800, 1500)
  call box3d(2d0, 2d0, 1.4d0)
  call view3d(-40d0, 30d0, 6.5d0)
  call name('X axis', 'X')
  call name('Y axis', 'Y')
  call name('Z axis', 'Z')
  call labdec(1, 'XYZ')
  call titlin('A coloured surface with a colour bar', 2)
  call graf3d(-2d0, 2d0, -2d0, 1d0, -2d0, 2d0, -2d0, 1d0, -1d0, 1d0, -1d0, 0.5d0)
  call title()

  call zscale(-1d0, 1d0)
  call surlin('on')
  call surclr(x, nx, y, ny, zmat)
  call clrbar(-1d0, 0.5d0)
  call velfin()
end program coloured_surface
