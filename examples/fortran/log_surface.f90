! A mesh surface over a logarithmic Z axis: values spanning six decades,
! labelled in powers of ten, with a grid at the decades behind it.
! zmat(i, j) is the value at (x(i), y(j)).
program log_surface
  use velmor
  implicit none
  integer, parameter :: nx = 30, ny = 30
  double precision :: x(nx), y(ny), zmat(nx, ny)
  integer :: i, j

  do i = 1, nx
    x(i) = -3d0 + 6d0 * (i - 1) / (nx - 1)
  end do
  do j = 1, ny
    y(j) = -3d0 + 6d0 * (j - 1) / (ny - 1)
  end do
  do j = 1, ny
    do i = 1, nx
      zmat(i, j) = 1d6 * exp(-x(i) * x(i) - 0.5d0 * y(j) * y(j)) + 1d0
    end do
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call axspos(400, 1800)
  call axslen(1800, 1500)
  call box3d(2d0, 2d0, 1.6d0)
  call view3d(-35d0, 30d0, 6.5d0)
  call name('X axis', 'X')
  call name('Y axis', 'Y')
  call name('Z axis', 'Z')
  call titlin('A mesh surface over a logarithmic Z axis', 2)
  call scltyp('log', 'Z')
  call graf3d(-3d0, 3d0, -3d0, 1d0, -3d0, 3d0, -3d0, 1d0, 1d0, 1d6, 1d0, 1d0)
  call title()
  call color('blue')
  call grid('major', 'Z')
  call color('fore')
  call surmsh(x, nx, y, ny, zmat)
  call velfin()
end program log_surface
