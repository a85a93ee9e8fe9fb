! Bar graphs and a histogram. bargrp(3, ...) puts the bars of the next three
! barbas calls side by side at each position; barout outlines them; each
! call is an entry of the legend, shown in its colour and pattern. histbn
! counts values into equal bins and draws them, here as a step outline
! (hstmod 'steps') over the same values as bars; the counts come back in
! the array counts.
program bar_graphs
  use velmor
  implicit none
  integer, parameter :: nyears = 5, nsamples = 2000, nbins = 24
  double precision, parameter :: years(nyears) = [1d0, 2d0, 3d0, 4d0, 5d0]
  double precision, parameter :: north(nyears) = [3.1d0, 4.0d0, 4.6d0, 5.2d0, 6.1d0]
  double precision, parameter :: south(nyears) = [2.2d0, 2.9d0, 3.8d0, 4.1d0, 4.4d0]
  double precision, parameter :: west(nyears) = [1.5d0, 2.4d0, 2.1d0, 3.3d0, 3.9d0]
  double precision :: samples(nsamples), counts(nbins), total
  character(len=8) :: cbuf(3)
  integer :: i, k

  ! Sums of uniform numbers: a bell-shaped sample without a random generator.
  do i = 1, nsamples
    total = 0d0
    do k = 1, 6
      total = total + mod((i - 1) * (0.6180339887d0 * k) + 0.37d0 * k, 1d0)
    end do
    samples(i) = total - 3d0
  end do

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call axslen(1100, 1300)

  call axspos(300, 1700)
  call name('year', 'X')
  call name('output', 'Y')
  call graf(0d0, 6d0, 0d0, 1d0, 0d0, 9d0, 0d0, 1d0)
  call barwth(0.8d0)
  call bargrp(3, 0.1d0)
  call barout(intrgb(0d0, 0d0, 0d0))
  call color('red')
  call barbas(years, north, nyears, 0d0)
  call color('green')
  call shdpat(5)
  call barbas(years, south, nyears, 0d0)
  call color('blue')
  call shdpat(16)
  call barbas(years, west, nyears, 0d0)
  call color('fore')
  call legini(cbuf, 3, 8)
  call leglin(cbuf, 'north', 1)
  call leglin(cbuf, 'south', 2)
  call leglin(cbuf, 'west', 3)
  call legend(cbuf, 7)
  call endgrf()

  call axspos(1750, 1700)
  call name('value', 'X')
  call name('count', 'Y')
  call graf(-3d0, 3d0, -3d0, 1d0, 0d0, 300d0, 0d0, 50d0)
  call color('orange')
  call histbn(samples, nsamples, -3d0, 3d0, nbins, counts)
  call color('fore')
  call hstmod('steps')
  call histbn(samples, nsamples, -3d0, 3d0, nbins, counts)
  call endgrf()
  call velfin()
end program bar_graphs
