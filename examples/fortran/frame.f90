! The smallest VELMOR program in Fortran: every argument by reference, the
! lengths of the texts passed by the compiler after the other arguments.
program frame
  use velmor
  implicit none
  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call velfin()
end program frame
