! A helix in a three-dimensional axis system: the box seen in perspective
! from a viewpoint, labelled axes on its visible edges, a dotted grid on the
! faces behind, the curve through the box and a symbol at every tenth point
! of it.
program helix_3d
  use velmor
  implicit none
  integer, parameter :: npoints = 201
  double precision :: x(npoints), y(npoints), z(npoints), t
  integer :: i

  do i = 1, npoints
    t = (i - 1) * 0.06d0 * 3.14159265358979d0
    x(i) = cos(t)
    y(i) = sin(t)
    z(i) = (i - 1) * 3d0 / (npoints - 1)
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call axspos(500, 1800)
  call axslen(1900, 1500)
  call box3d(2d0, 2d0, 2.5d0)
  call view3d(35d0, 25d0, 7d0)
  call name('X axis', 'X')
  call name('Y axis', 'Y')
  call name('Z axis', 'Z')
  call labdec(1, 'XYZ')
  call titlin('A helix in a 3-D box', 2)
  call graf3d(-1d0, 1d0, -1d0, 0.5d0, -1d0, 1d0, -1d0, 0.5d0, 0d0, 3d0, 0d0, 1d0)
  call title()
  call setrgb(0.6d0, 0.6d0, 0.6d0)
  call dot()
  call grid('major', 'xyz')
  call solid()

  call color('red')
  call curv3d(x, y, z, npoints)
  call color('blue')
  do i = 1, npoints, 10
    call sym3d(21, x(i), y(i), z(i))
  end do
  call velfin()
end program helix_3d
