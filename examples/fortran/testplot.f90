! The VELMOR test plot as a Fortran program: the same calls with the same
! arguments as velmor-testplot, every argument passed by reference and the
! lengths of the texts appended by the compiler.
program testplot
  use velmor
  implicit none
  integer, parameter :: n = 100
  double precision :: x(n), y(n)
  double precision, allocatable :: y2(:)
  ! The legend buffer as an array of its three lines of 21 characters; one
  ! text of 63 characters or more serves as well.
  character(len=21) :: cbuf(3)
  character(len=24) :: ctitle
  integer :: i, nx, ny

  do i = 1, n
    x(i) = i * 0.1d0
  end do
  ! The title in ISO-8859-2: the accented letters are the bytes E1 and ED.
  ctitle = 'Test z' // char(225) // 'kladn' // char(237) // 'ch procedur'
  cbuf = ' '

  call metafl('xwin')
  call scrmod('reverse')
  call x11mod('nostore')
  call window(50, 50, 800, 600)
  call velini()

  call ax2grf()
  call hname(40)
  call name('Osa X', 'X')
  call name('Osa Y', 'Y')
  call hname(40)
  call winfnt('Tahoma')
  call ticks(5, 'Y')
  call ticlen(30, 15)
  call axspos(300, 1800)
  call graf(0.d0, 10.d0, 0.d0, 1.d0, -1.1d0, 1.1d0, -1.d0, 0.5d0)

  call chacod('iso2')
  call winfnt('Cambria')
  call htitle(50)
  call titlin(ctitle, 3)
  call title()

  call hsymbl(24)
  do i = 1, n
    y(i) = sin(x(i))
  end do
  call color('orange')
  do i = 1, n
    call rlsymb(3, x(i), y(i))
    call cekejms(10)
  end do

  call setrgb(0.4d0, 0.8d0, 0.3d0)
  allocate(y2(n))
  do i = 1, n
    y2(i) = cos(x(i))
  end do
  call curve(x, y2, n)
  deallocate(y2)

  call color('magenta')
  ! The weights are single-precision constants, widened in the sum.
  do i = 1, n
    y(i) = sin(x(i)) * 0.3 + cos(x(i)) * 0.7
  end do
  do i = 1, n - 1
    call rline(x(i), y(i), x(i + 1), y(i + 1))
    call cekejms(5)
  end do

  call legini(cbuf, 3, 21)
  call height(30)
  call linesp(2.5d0)
  call winfnt('Arial Narrow')
  call leglin(cbuf, 'sin(x)', 1)
  call leglin(cbuf, 'cos(x)', 2)
  call leglin(cbuf, '0.3*sin(x)+0.7*cos(x)', 3)
  call legtit('')
  call frmclr(256)
  nx = nxposn(10.1d0)
  ny = nyposn(1.1d0)
  call legpos(nx, ny)
  call color('orange')
  call legpat(-1, 5, 3, -1, -1, 1)
  call setrgb(0.4d0, 0.8d0, 0.3d0)
  call legpat(0, 5, -1, -1, -1, 2)
  call color('magenta')
  call legpat(0, 5, -1, -1, -1, 3)
  call color('white')
  call legend(cbuf, 3)
  call velfin()

contains

  ! Returns after at least ms milliseconds; spins on the processor clock
  ! without handling window messages. The clock is monotonic, so a wait
  ! over midnight lasts as long as any other.
  subroutine cekejms(ms)
    integer, intent(in) :: ms
    integer(kind=8) :: start, now, rate
    call system_clock(start, rate)
    do
      call system_clock(now)
      if ((now - start) * 1000 >= int(ms, 8) * rate) exit
    end do
  end subroutine cekejms

end program testplot
