! Filled contours: the regions between consecutive levels in colours of
! the colour table, the lines of the same levels over them, and a colour
! bar beside the axis system with its own labelled axis. zmat(i, j) is z
! at (x(i), y(j)).
program filled_contours
  use velmor
  implicit none
  integer, parameter :: nx = 61, ny = 61, nlevels = 11
  double precision :: x(nx), y(ny), zmat(nx, ny), levels(nlevels)
  integer :: i, j, k

  do i = 1, nx
    x(i) = (i - 1) * 0.05d0 - 1.5d0
  end do
  do j = 1, ny
    y(j) = (j - 1) * 0.05d0 - 1.5d0
  end do
  do j = 1, ny
    do i = 1, nx
      zmat(i, j) = exp(-(x(i) * x(i) + y(j) * y(j))) - 0.8d0 * exp(-4d0 * ((x(i) - 0.8d0) * &
          (x(i) - 0.8d0) + (y(j) + 0.6d0) * (y(j) + 0.6d0)))
    end do
  end do
  do k = 1, nlevels
    levels(k) = -0.8d0 + 0.18d0 * (k - 1)
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call axslen(1400, 1400)
  call name('x', 'X')
  call name('y', 'Y')
  call name('z', 'Z')
  call titlin('Filled contours with a colour bar', 2)
  call graf(-1.5d0, 1.5d0, -1.5d0, 0.5d0, -1.5d0, 1.5d0, -1.5d0, 0.5d0)
  call title()

  call confil(x, nx, y, ny, zmat, levels, nlevels)
  call conlin(x, nx, y, ny, zmat, levels, nlevels)
  call clrbar(-0.8d0, 0.36d0)
  call velfin()
end program filled_contours
