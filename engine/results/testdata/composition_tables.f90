! Writes the expected composition and heating-value tables of the plant in
! composition_tables_test.cpp with the tables' own edit descriptors:
!   gfortran -ffree-line-length-none composition_tables.f90 -o gen && ./gen
! It writes composition_calculated.txt, composition_input.txt,
! composition_two_blocks.txt, heating_values.txt and
! heating_values_pages.txt (records end in CR LF after sed 's/$/\r/').
program c
  implicit none
  double precision, parameter :: mn2 = 0.0280134d0, mo2 = 0.0319988d0, mw = 0.0180152d0
  double precision, parameter :: ps = 0.353658941d-1  ! bar, IAPWS-IF97 at 300 K
  double precision :: m1, m3, dry, x1, rh1
  character(len=200) :: deg
  integer :: k
  m1 = 0.02878d0; m3 = 0.0172d0
  rh1 = 1d0 * 0.02d0 / ps
  dry = (0.78d0 * mn2 + 0.20d0 * mo2) * (1d0 + 0.02d0 / 0.98d0)
  x1 = 0.02d0 / 0.98d0 * mw / dry

  open(1, file='composition_calculated.txt', form='formatted')
  call title(1)
  write(1, "(/' PIPES ->',I8,I8,I8,I8/)") 11, 13, 14, 15
  write(1, "(1X,A8,3X,F6.4,2X,F6.4,2X,F6.0,2X,F6.4,2X)") 'N2      ', 0.78d0, 0.1d0, 0d0, 1d0
  write(1, "(1X,A8,3X,F6.4,2X,F6.0,2X,F6.0,2X,F6.0,2X)") 'O2      ', 0.20d0, 0d0, 0d0, 0d0
  write(1, "(1X,A8,3X,F6.4,2X,F6.0,2X,F6.4,2X,F6.0,2X)") 'H2O     ', 0.02d0, 0d0, 1d0, 0d0
  write(1, "(1X,A8,3X,F6.0,2X,F6.4,2X,F6.0,2X,F6.0,2X)") 'CH4     ', 0d0, 0.9d0, 0d0, 0d0
  write(1, "(/' MOLMASS    ',F6.2,2X,F6.2,2X,F6.2,2X,F6.2,2X,'   (kg/kmol)'/)") 1000d0*m1, 1000d0*m3, 1000d0*mw, 1000d0*mn2
  write(1, "(' LHV       ',F7.2,1X,F7.2,1X,F7.2,1X,F7.2,1X,'    (kJ/mol)')") 1000d0*m1, 45000d0*m3, 0d0, 0d0
  write(1, "(' HHV       ',F7.2,1X,F7.2,1X,F7.2,1X,F7.2,1X,'    (kJ/mol)'/)") 1100d0*m1, 50000d0*m3, 0d0, 0d0
  write(1, "(' RH        ',F7.4,1X,F7.0,1X,A7,1X,F7.0,1X,'    (--)    ')") rh1, 0d0, 'n/a', 0d0
  write(1, "(' x         ',F7.2,1X,F7.0,1X,F7.2,1X,F7.0,1X,'    (g/kg dry)'/)") 1000d0*x1, 0d0, 1d10, 0d0
  close(1)

  open(1, file='composition_input.txt', form='formatted')
  call title(1)
  write(1, "(/' PIPES ->',I8,I8,I8,I8/)") 11, 13, 14, 15
  write(1, "(1X,A8,3X,F6.4,2X,F6.4,2X,8X,F6.4,2X)") 'N2      ', 0.78d0, 0.1d0, 1d0
  write(1, "(1X,A8,3X,F6.4,2X,8X,8X,8X)") 'O2      ', 0.20d0
  write(1, "(1X,A8,3X,F6.4,2X,8X,F6.4,2X,8X)") 'H2O     ', 0.02d0, 1d0
  write(1, "(1X,A8,3X,8X,F6.4,2X,8X,8X)") 'CH4     ', 0.9d0
  close(1)

  open(1, file='composition_two_blocks.txt', form='formatted')
  call title(1)
  write(1, "(/' PIPES ->',8I8/)") (k, k = 1, 8)
  write(1, "(1X,A8,3X,8(F6.4,2X))") 'N2      ', (1d0, k = 1, 8)
  write(1, "(/' PIPES ->',I8/)") 9
  write(1, "(1X,A8,3X,F6.4,2X)") 'N2      ', 1d0
  close(1)

  deg = "(' CONDITIONS: TEMPERATURE = ',F10.2,' " // char(176) // "C'/'             PRESSURE    = ',F10.2,' bar'/)"
  open(1, file='heating_values.txt', form='formatted')
  call hvtitle(1)
  write(1, deg) 25d0, dble(1.01325)
  call headings(1)
  dry = 1d0 - 0.02d0 * 0.0180152d0 / m1
  write(1, "(I4,7X,F12.4,7X,F12.4,12X,F12.4,7X,F12.4)") 11, 1d0, 1.1d0, 1d0 / dry, 1.1d0 / dry
  write(1, "(I4,7X,F12.4,7X,F12.4,12X,F12.4,7X,F12.4)") 13, 45d0, 50d0, 45d0, 50d0
  call hvtitle(1)
  write(1, deg) 15d0, 0.98d0
  call headings(1)
  write(1, "(I4,7X,F12.4,7X,F12.4,12X,F12.4,7X,F12.4)") 11, 1d0, 1.1d0, 1d0 / dry, 1.1d0 / dry
  write(1, "(I4,7X,F12.4,7X,F12.4,12X,F12.4,7X,F12.4)") 13, 45d0, 50d0, 45d0, 50d0
  close(1)

  ! 60 fuel pipes without water: 42 rows on the first page, 45 on the next.
  open(1, file='heating_values_pages.txt', form='formatted')
  call hvtitle(1)
  write(1, deg) 25d0, dble(1.01325)
  call headings(1)
  do k = 1, 60
    if (k == 43 .or. k == 88) then
      write(1, '(A)') '1'
      write(1, "(' HEATING VALUES (CONTINUED)'/'=========================='/)")
      call headings(1)
    end if
    write(1, "(I4,7X,F12.4,7X,F12.4,12X,F12.4,7X,F12.4)") k, dble(k), 2d0 * k, dble(k), 2d0 * k
  end do
  close(1)

contains

  subroutine title(u)
    integer, intent(in) :: u
    write(u, '(A)') '1'
    write(u, "(' COMPOSITION OF FLUIDS IN PIPES CONTAINING ','GASMIX (MOLE FRACTION)'/' ==========================================','======================'/)")
  end subroutine

  subroutine hvtitle(u)
    integer, intent(in) :: u
    write(u, '(A)') '1'
    write(u, "(' HEATING VALUES OF FLUIDS IN PIPES CONTAINING ','GASMIX OR FUEL'/' =============================================','=============='/)")
  end subroutine

  subroutine headings(u)
    integer, intent(in) :: u
    write(u, "(T22,'MJ/ kg FLUID',T60,'MJ/ kg FLUID WITHOUT WATER')")
    write(u, "(' PIPE NO',T18,'LHV',T37,'HHV',T61,'LHV',T80,'HHV'/)")
  end subroutine

end program
