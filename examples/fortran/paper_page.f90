! A page of four plots as a paper has them: a log-log plot with a power
! law and its grid, bars with error bars, a histogram with exponent labels,
! and the area under a curve, each with its legend. axslen and axspos place
! each axis system; endgrf ends it for the next.
program paper_page
  use velmor
  implicit none
  integer, parameter :: n = 60, nbars = 6, nsamples = 5000, nbins = 30
  double precision :: x(n), y(n), counts(nbins), samples(nsamples), total
  double precision, parameter :: pos(nbars) = [1d0, 2d0, 3d0, 4d0, 5d0, 6d0]
  double precision, parameter :: mean(nbars) = [4.1d0, 5.3d0, 3.2d0, 6.0d0, 4.8d0, 2.6d0]
  double precision, parameter :: err(nbars) = [0.4d0, 0.6d0, 0.3d0, 0.8d0, 0.5d0, 0.3d0]
  character(len=10) :: cbuf(2)
  integer :: i, k

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call height(28)
  call hname(30)

  call panel(300, 850, 'frequency', 'power')
  call scltyp('log', 'XY')
  call graf(1d0, 1d4, 1d0, 1d0, 1d-3, 1d3, 1d-3, 1d0)
  call setrgb(0.75d0, 0.75d0, 0.75d0)
  call grid('major', 'XY')
  do i = 1, n
    x(i) = 10d0**(4d0 * (i - 1) / (n - 1))
    y(i) = 500d0 * x(i)**(-0.75d0)
  end do
  call color('red')
  call curve(x, y, n)
  call color('fore')
  call one_line_legend('x^-3/4', 7)
  call endgrf()
  call scltyp('lin', 'XY')

  call panel(1750, 850, 'sample', 'mean')
  call graf(0d0, 7d0, 0d0, 1d0, 0d0, 8d0, 0d0, 2d0)
  call barwth(0.6d0)
  call barout(intrgb(0d0, 0d0, 0d0))
  call color('blue')
  call barbas(pos, mean, nbars, 0d0)
  call color('fore')
  call errcap(30)
  call errbar(pos, mean, err, err, nbars)
  call one_line_legend('mean', 7)
  call endgrf()

  do i = 1, nsamples
    total = 0d0
    do k = 1, 4
      total = total + mod((i - 1) * (0.7548776662d0 * k) + 0.21d0 * k, 1d0)
    end do
    samples(i) = 250000d0 * total
  end do
  call panel(300, 1750, 'energy', 'events')
  call labfmt('power', 'X')
  call graf(0d0, 1d6, 0d0, 2.5d5, 0d0, 600d0, 0d0, 200d0)
  call color('green')
  call histbn(samples, nsamples, 0d0, 1d6, nbins, counts)
  call color('fore')
  call one_line_legend('events', 7)
  call endgrf()
  call labfmt('auto', 'X')

  call panel(1750, 1750, 'time', 'signal')
  call graf(0d0, 10d0, 0d0, 2d0, -1d0, 1d0, -1d0, 0.5d0)
  do i = 1, n
    x(i) = 10d0 * (i - 1) / (n - 1)
    y(i) = sin(x(i)) * exp(-x(i) / 5d0)
  end do
  call color('cyan')
  call fillbs(x, y, n, 0d0)
  call color('fore')
  call curve(x, y, n)
  call one_line_legend('decay', 7)
  call endgrf()
  call velfin()

contains

  subroutine panel(nx, ny, xname, yname)
    integer, intent(in) :: nx, ny
    character(len=*), intent(in) :: xname, yname
    call axslen(1050, 600)
    call axspos(nx, ny)
    call name(xname, 'X')
    call name(yname, 'Y')
  end subroutine panel

  ! A legend of one entry in the first line of the buffer.
  subroutine one_line_legend(text, corner)
    character(len=*), intent(in) :: text
    integer, intent(in) :: corner
    call legini(cbuf, 1, 10)
    call leglin(cbuf, text, 1)
    call legend(cbuf, corner)
  end subroutine one_line_legend

end program paper_page
