! Contour lines of a function on a grid, each line labelled with its level
! in a gap cut into it; a second set of levels in the colours of the
! colour table. zmat(i, j) is z at (x(i), y(j)): the array of nx x ny
! values as Fortran stores it, x running fastest.
program contour_map
  use velmor
  implicit none
  integer, parameter :: nx = 81, ny = 61, nlevels = 9
  double precision :: x(nx), y(ny), zmat(nx, ny), levels(nlevels)
  double precision, parameter :: more(2) = [-1.1d0, 1.1d0]
  integer :: i, j, k

  do i = 1, nx
    x(i) = (i - 1) * 0.1d0 - 4d0
  end do
  do j = 1, ny
    y(j) = (j - 1) * 0.1d0 - 3d0
  end do
  do j = 1, ny
    do i = 1, nx
      zmat(i, j) = sin(x(i)) * cos(y(j)) + 0.1d0 * x(i)
    end do
  end do
  do k = 1, nlevels
    levels(k) = -0.8d0 + 0.2d0 * (k - 1)
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call name('x', 'X')
  call name('y', 'Y')
  call titlin('Contour lines of sin(x) cos(y) + x/10', 2)
  call graf(-4d0, 4d0, -4d0, 1d0, -3d0, 3d0, -3d0, 1d0)
  call title()

  call height(28)
  call conlab('levels')
  call conlin(x, nx, y, ny, zmat, levels, nlevels)
  call conlab('none')
  call conclr('table')
  call conlin(x, nx, y, ny, zmat, more, 2)
  call velfin()
end program contour_map
