! Writes the expected pipe-loss tables of the plant in pipe_losses_test.cpp
! with the table's own edit descriptors; the states are the IAPWS-IF97
! verification points of region 1 at 300 K, 3 and 80 MPa and at 500 K, 3 MPa:
!   gfortran -ffree-line-length-none pipe_losses.f90 -o gen && ./gen
! It writes pipe_losses_wide.txt, pipe_losses_narrow.txt and
! pipe_losses_pages.txt (records end in CR LF after sed 's/$/\r/').
program l
  implicit none
  double precision, parameter :: g = 9.806650161743165d-05
  double precision, parameter :: h30 = 0.115331273d3, s30 = 0.392294792d0, v30 = 0.100215168d-2
  double precision, parameter :: h800 = 0.184142828d3, s800 = 0.368563852d0, v800 = 0.971180894d-3
  double precision, parameter :: h500 = 0.975542239d3, s500 = 0.258041912d1
  double precision :: vm, e, x
  character(len=60) :: deg
  integer :: k
  vm = (v800 + v30) / 2d0
  deg = '     [' // char(176) // 'C]      '

  ! Height columns and exergy: pipe 1 with height and flow loss given,
  ! pipe 2 without data, pipe 3 with its off-design values (its flow loss
  ! ignored), pipe 4 unchanged (not listed), pipe 5 with the flow loss alone.
  open(1, file='pipe_losses_wide.txt', form='formatted')
  call header(1, .true., 9, [1, 2, 3, 4, 5, 6, 7, 8, 9])
  write(1, "(I9,6F15.2,F15.4,F15.2)") 101, 10d0, 10d0 * g / vm, 5d0, 770d0, 0d0, h800 - h30, s30 - s800, 10d0
  write(1, "(I9,6F15.2,F15.4,F15.2)") 102, 0d0, 0d0, 0d0, 0d0, 226.85d0 - 26.85d0, h500 - h30, s30 - s500, 600d0
  write(1, "(I9,6F15.2,F15.4,F15.2)") 103, 0d0, 0d0, 0d0, 0d0, -200d0, h30 - h500, s500 - s30, -100d0
  write(1, "(I9,6F15.2,F15.4,F15.2)") 105, vm * 1d0 / g, 1d0, 769d0, 770d0, 0d0, h800 - h30, s30 - s800, 5d0
  e = 10d0 * (h800 - h30) + 2d0 * (h500 - h30) + 3d0 * (h30 - h500) + 4d0 * (h800 - h30)
  x = 10d0 * 10d0 + 2d0 * 600d0 + 3d0 * (-100d0) + 4d0 * 5d0
  write(1, "(/,92X,'-------- +',20X,'-------- +',//,' TOTAL LOSSES IN PIPES:',68X,F8.2,' [kJ/s]',15X,F8.2,' [kJ/s]')") e, x
  close(1)

  ! Neither: pipe 3 alone.
  open(1, file='pipe_losses_narrow.txt', form='formatted')
  call header(1, .true., 5, [1, 5, 6, 7, 8, 0, 0, 0, 0])
  write(1, "(I9,3F15.2,F15.4)") 103, 0d0, -200d0, h30 - h500, s500 - s30
  write(1, "(/,47X,'-------- +',//,' TOTAL LOSSES IN PIPES:',23X,F8.2,' [kJ/s]')") 3d0 * (h30 - h500)
  close(1)

  ! 37 listed pipes like pipe 3 without flow: a new page for the 37th.
  open(1, file='pipe_losses_pages.txt', form='formatted')
  call header(1, .true., 5, [1, 5, 6, 7, 8, 0, 0, 0, 0])
  do k = 1, 37
    if (k == 37) call header(1, .false., 5, [1, 5, 6, 7, 8, 0, 0, 0, 0])
    write(1, "(I9,3F15.2,F15.4)") k, 0d0, -200d0, h30 - h500, s500 - s30
  end do
  write(1, "(/,47X,'-------- +',//,' TOTAL LOSSES IN PIPES:',23X,F8.2,' [kJ/s]')") 0d0
  close(1)

contains

  subroutine header(u, first, n, cols)
    integer, intent(in) :: u, n, cols(9)
    logical, intent(in) :: first
    character(len=15) :: cell(9, 3)
    character(len=8) :: f
    integer :: j, i
    cell(1, :) = ['     PIPE      ', '      NO       ', '               ']
    cell(2, :) = ['  GEOGRAPHIC   ', '  HEIGHT DIF.  ', '      [m]      ']
    cell(3, :) = ['PRESSURE DIF.  ', 'BY HEIGHT DIF. ', '     [bar]     ']
    cell(4, :) = ['PRESSURE LOSS  ', 'BY FLOW RESIS. ', '     [bar]     ']
    cell(5, :) = ['TOTAL PRESSURE ', '     DROP      ', '     [bar]     ']
    cell(6, :) = ['  TEMPERATURE  ', '   DECREASE    ', deg(1:15)]
    cell(7, :) = ['   ENTHALPY    ', '   DECREASE    ', '    [kJ/kg]    ']
    cell(8, :) = ['   ENTROPY     ', '   INCREASE    ', '   [kJ/kg.K]   ']
    cell(9, :) = ['    EXERGY     ', '     LOSS      ', '    [kJ/kg]    ']
    write(u, '(A)') '1'
    if (first) then
      write(u, "(/' LOSSES IN PIPES'/' ==============='/)")
    else
      write(u, "(/' LOSSES IN PIPES (CONTINUED)'/' ==========================='/)")
    end if
    write(f, '(A,I1,A)') '(', n, 'A15)'
    do j = 1, 3
      write(u, f) (cell(cols(i), j), i = 1, n)
    end do
    write(u, *)
  end subroutine

end program
