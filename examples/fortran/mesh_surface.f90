! A surface as a mesh of grid lines with hidden lines removed: a damped
! ripple on a 41 x 41 grid seen from above, the lines that the surface
! hides from the eye left out. zmat(i, j) is the value at (x(i), y(j)).
program mesh_surface
  use velmor
  implicit none
  integer, parameter :: n = 41
  double precision :: x(n), y(n), zmat(n, n), r
  integer :: i, j

  do i = 1, n
    x(i) = -3d0 + 6d0 * (i - 1) / (n - 1)
    y(i) = x(i)
  end do
  do j = 1, n
    do i = 1, n
      r = sqrt(x(i) * x(i) + y(j) * y(j))
      zmat(i, j) = cos(2d0 * r) * exp(-0.35d0 * r)
    end do
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call axspos(500, 1800)
  call axslen(1900, 1500)
  call box3d(2d0, 2d0, 1.2d0)
  call view3d(30d0, 35d0, 6d0)
  call name('X axis', 'X')
  call name('Y axis', 'Y')
  call name('Z axis', 'Z')
  call labdec(1, 'Z')
  call titlin('A damped ripple as a hidden-line mesh', 2)
  call graf3d(-3d0, 3d0, -3d0, 1d0, -3d0, 3d0, -3d0, 1d0, -1d0, 1d0, -1d0, 0.5d0)
  call title()

  call color('cyan')
  call surmsh(x, n, y, n, zmat)
  call velfin()
end program mesh_surface
