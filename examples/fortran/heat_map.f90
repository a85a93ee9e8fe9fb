! A heat map: a matrix drawn as cells in the colours of the colour table
! over a range of values set with zscale, and the colour bar of that
! range. zmat(i, j) is the cell of column i and row j, counted from the
! lower left; each pixel of the window takes the cell under its centre.
program heat_map
  use velmor
  implicit none
  integer, parameter :: nx = 40, ny = 30
  double precision :: zmat(nx, ny)
  integer :: i, j

  do j = 1, ny
    do i = 1, nx
      zmat(i, j) = sin((i - 1) * 0.25d0) * cos((j - 1) * 0.3d0) * (1d0 + (j - 1) / 30d0)
    end do
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call axslen(1800, 1400)
  call name('column', 'X')
  call name('row', 'Y')
  call titlin('A heat map of 40 x 30 cells', 2)
  call graf(0d0, 40d0, 0d0, 10d0, 0d0, 30d0, 0d0, 10d0)
  call title()

  call zscale(-2d0, 2d0)
  call colimg(zmat, nx, ny, 0d0, 40d0, 0d0, 30d0)
  call clrbar(-2d0, 1d0)
  call velfin()
end program heat_map
