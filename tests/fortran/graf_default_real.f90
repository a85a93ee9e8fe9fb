! graf takes double precision: default REAL constants must not compile.
program graf_default_real
  use velmor
  implicit none
  call graf(0., 10., 0., 2., -1., 1., -1., 0.5)
end program graf_default_real
