! Writes the expected listings of system_equations_test.cpp and
! apparatus_trace_test.cpp with the prints' own edit descriptors:
!   gfortran -ffree-line-length-none prints.f90 -o gen && ./gen &&
!   for f in equations_25.txt equations_10.txt matrix_3x11.txt trace.txt; do sed -i 's/$/\r/' $f; done
program g
  call equations(25, 'equations_25.txt')
  call equations(10, 'equations_10.txt')
  call matrix
  call trace
contains
  ! The system of system_equations_test.cpp: a cycle of pipes, a last
  ! column growing with the row, one coefficient too wide for its field.
  subroutine equations(n, file)
    integer, intent(in) :: n
    character(*), intent(in) :: file
    double precision :: a(n, n), b(n)
    integer :: num(n), i, j, l, count
    a = 0d0
    do i = 1, n
      num(i) = 100 + i
      a(i, i) = 1d0
      a(i, mod(i, n) + 1) = -1d0
      a(i, n) = a(i, n) + 0.001d0 * i
      b(i) = 10.5d0 * i * (-1)**i
    end do
    a(3, 7) = 12345678.9d0
    open(7, file=file, status='replace')
    call headings(num)
    l = n / 10
    if (mod(n, 10) /= 0) l = l + 1
    count = 13
    do i = 1, n
      count = count + l + 1
      if (count > 47) then
        write(7, '(A)') '1'
        call headings(num)
        count = l + 14
      end if
      write(7, "(/I6,102X,1PE12.3,T9,0P10F10.3,10(/8X,10F10.3))") i, b(i), (a(i, j), j = 1, n)
    end do
    close(7)
  end subroutine

  subroutine headings(num)
    integer, intent(in) :: num(:)
    write(7, "(/' SYSTEM-EQUATIONS'/1X,16('='),92X,'MASS/POWER'/108X,'[kg/s]/[kJ/s]')")
    write(7, "(' EQUATION     PIPE NO''S  --->'/'    NO   ',10(I7,3X),10(/9X,10(I7,3X)))") num
  end subroutine

  ! A 3 x 11 matrix with zeros, large, small and negative elements.
  subroutine matrix
    double precision :: m(3, 11)
    integer :: i, j, c0, c1
    character(len=96) :: f
    do j = 1, 11
      do i = 1, 3
        m(i, j) = (i - 2) * 1.5d0 ** (3 * j) / 7d0
      end do
    end do
    m(1, 1) = 0d0
    m(3, 10) = 0d0
    m(2, 11) = 12.3456789d0
    open(7, file='matrix_3x11.txt', status='replace')
    do c0 = 1, 11, 10
      c1 = min(11, c0 + 9)
      write(7, "('1 M A T R I X  =A='/10I12)") (j, j = c0, c1)
      write(7, *)
      do i = 1, 3
        f = '(I5,1P, '
        do j = c0, c1
          if (m(i, j) == 0d0) then
            f(9 + 8 * (j - c0):) = 'F4.0,8X,'
          else
            f(9 + 8 * (j - c0):) = 'G12.5,  '
          end if
        end do
        f(9 + 8 * (c1 - c0 + 1):) = ')'
        write(7, f) i, (m(i, j), j = c0, c1)
      end do
    end do
    close(7)
  end subroutine

  ! The trace block of apparatus_trace_test.cpp: a node (number 20, at
  ! position 2) with pipe 11 entering, pipe 12 entering with its pressure
  ! given and nothing else known, pipe 13 leaving, pipe 14 both.
  subroutine trace
    open(7, file='trace.txt', status='replace')
    write(7, "(/' APNO=',I3,2X,A12,' TYPE =',I3,', MEDNR1 =',I3)") 20, 'MIXER       ', 9, 1
    write(7, "('0  P I P E        ',9('-'),' INLET CONDITIONS ',10('-'),10X,9('-'),' OUTLET CONDITIONS ',9('-')/"// &
             "'   NR. TYPE     ',2('  H-KJK   P-BAR   T-CEL   W-MAS   X-FAC   ')/)")
    write(7, '(A)') ' INLET'
    write(7, "(3I5,2X,F7.1,A1,F7.1,A1,F7.2,A1,F7.4,A1,8X,2X,F7.1,A1,F7.3,A1,F7.2,A1,F7.4,A1,F7.4,A1)") &
      11, 1, 2, 100.05, ' ', 25.0, ' ', 250.0, '*', 1.0, '*', &
      100.05, ' ', 2.5, ' ', 127.44, ' ', 1.0, '*', 0.95, ' '
    write(7, "(3I5,2X,8X,F7.3,A1,8X,8X,8X,2X,8X,8X,8X,8X,8X)") 12, 3, 4, 0.0123, '*'
    write(7, "(3I5,2X,F7.1,A1,F7.1,A1,F7.2,A1,F7.4,A1,F7.4,A1,2X,F7.1,A1,F7.1,A1,F7.2,A1,F7.4,A1,F7.4,A1)") &
      14, 1, 1, 3500.0, ' ', 160.0, '*', 540.0, ' ', 0.3, ' ', 1.0, ' ', &
      3400.0, ' ', 12345.0, ' ', -12.5, ' ', 0.3, ' ', 1.0, ' '
    write(7, '(A)') ' OUTLET'
    write(7, "(3I5,2X,F7.1,A1,F7.3,A1,F7.2,A1,F7.4,A1,8X,2X,F7.1,A1,F7.3,A1,F7.2,A1,F7.4,A1,8X)") &
      13, 2, 1, 420.3, ' ', 9.99, ' ', 100.0, ' ', 0.3, ' ', 420.3, ' ', 9.5, ' ', 99.5, ' ', 0.3, ' '
    write(7, "(3I5,2X,F7.1,A1,F7.1,A1,F7.2,A1,F7.4,A1,F7.4,A1,2X,F7.1,A1,F7.1,A1,F7.2,A1,F7.4,A1,F7.4,A1)") &
      14, 1, 1, 3500.0, ' ', 160.0, '*', 540.0, ' ', 0.3, ' ', 1.0, ' ', &
      3400.0, ' ', 12345.0, ' ', -12.5, ' ', 0.3, ' ', 1.0, ' '
    write(7, "('0DATA MARKED WITH AN ASTERISK IS EXPLICITLY DEFINED',' BY MEANS OF ""&EXCOND""'//1X,78('=')/)")
    close(7)
  end subroutine
end program
