! curve takes the x array, the y array and their length.
program curve_missing_argument
  use velmor
  implicit none
  double precision :: x(3) = [1d0, 2d0, 3d0]
  call curve(x, x)
end program curve_missing_argument
