! metafl takes a keyword, not a device number.
program metafl_number
  use velmor
  implicit none
  call metafl(72)
end program metafl_number
