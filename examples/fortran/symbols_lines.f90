! The 24 symbols (0 to 23, from symbol; the filled ones in blue) and the
! eight line styles (0 to 7, from lintyp) with their numbers, drawn at plot
! coordinates: the page is 2969 x 2099 plot units from the top left
! corner, y downwards.
program symbols_lines
  use velmor
  implicit none
  character(len=8) :: number
  integer :: n, x, y
  logical :: filled

  call metafl('xwin')
  call scrmod('reverse')
  call window(50, 50, 800, 600)
  call velini()
  call height(36)

  ! Symbols: four rows of six, each with its number below it.
  call messag('symbol(n, x, y) with hsymbl(80)', 200, 150)
  call hsymbl(80)
  do n = 0, 23
    x = 300 + mod(n, 6) * 420
    y = 380 + (n / 6) * 230
    filled = (n >= 16 .and. n <= 21) .or. n == 23
    if (filled) then
      call color('blue')
    else
      call color('fore')
    end if
    call symbol(n, x, y)
    call color('fore')
    write (number, '(i0)') n
    call messag(trim(number), x - 20, y + 70)
  end do

  ! Line styles: solid, dot, dash, chain-dash, chain-dot, dash-mid,
  ! dot-long and dash-long.
  call messag('lintyp(n)', 200, 1300)
  do n = 0, 7
    y = 1420 + n * 80
    call lintyp(n)
    call line(500, y, 2700, y)
    call solid()
    write (number, '(i0)') n
    call messag(trim(number), 300, y - 18)
  end do
  call velfin()
end program symbols_lines
