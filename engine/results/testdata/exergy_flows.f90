! Writes the expected energy and exergy flows of the pipes in
! exergy_tables_test.cpp with the table's own edit descriptors:
!   gfortran -ffree-line-length-none exergy_flows.f90 -o gen && ./gen
! It writes exergy_flows.txt (records end in CR LF after
! sed -i 's/$/\r/').
program x
  implicit none
  integer, parameter :: nlin = 4
  integer :: pipnum(nlin) = (/ 1, 2, 3, 7 /), k
  character(len=10) :: med(nlin) = (/ 'WATERSTM  ', 'GASMIX    ', 'FUEL      ', 'WATERSTM  ' /)
  double precision :: m(nlin) = (/ 50d0, 20d0, 1.5d0, 50d0 /)
  double precision :: h1(nlin) = (/ 3400d0, 900d0, 25d0, 40d0 /), h2(nlin) = (/ 3390d0, 850d0, 25d0, 41d0 /)
  double precision :: hhv(nlin) = (/ 0d0, 5d0, 46000d0, 0d0 /), lhv(nlin) = (/ 0d0, 4d0, 42000d0, 0d0 /)
  double precision :: h0(nlin) = (/ 63d0, 300d0, 10d0, 63d0 /)
  double precision :: ex1(nlin) = (/ 1300d0, 250d0, 43465d0, 0.5d0 /), ex2(nlin) = (/ 1290d0, 230d0, 43465d0, 0.6d0 /)
  double precision :: exch(nlin) = (/ 0d0, 12d0, 43465d0, 0d0 /)
  double precision :: ec, et1, et2
  open(1, file='exergy_flows.txt', form='formatted')
  write(1, '(A)') '1'
  write(1, "(/' ENERGY AND EXERGY FLOWS FOR ALL PIPES; ','SUBSEQUENTLY INLET AND OUTLET'/'=======================================','=============================='/)")
  write(1, "(/'  PIPE  MEDIUM    |        TOTAL     THERMO-MECH.',' CHEMICAL     |        TOTAL     THERMO-MECH.',' CHEMICAL     |'/'    NO  TYPE      |        ENERGY       ENERGY   ',' ENERGY (',A3,') |        EXERGY       EXERGY   ',' EXERGY       |'/'                  |         [kW]         [kW]    ','  [kW]        |         [kW]         [kW]    ','  [kW]        |'//)") 'HHV'
  do k = 1, nlin
    ec = m(k) * hhv(k)
    et1 = m(k) * abs(h1(k) - h0(k))
    et2 = m(k) * abs(h2(k) - h0(k))
    write(1, "(I5,2X,A10,A3,2F13.2,F13.2,3X,A3,2F13.2,F13.2,A5)") pipnum(k), med(k), ' | ', ec + et1, et1, ec, ' | ', &
      m(k)*ex1(k), m(k)*(ex1(k) - exch(k)), m(k)*exch(k), '   |'
    write(1, "(5X,2X,10X,A3,2F13.2,13X,3X,A3,2F13.2,13X,A5)") ' | ', ec + et2, et2, ' | ', m(k)*ex2(k), m(k)*(ex2(k) - exch(k)), '   |'
    if (mod(k, 3) == 0) write(1, '()')
  end do
  write(1, "(//' MAXIMUM FAULT OF CALCULATED EXERGY OF FUEL: ',F12.3,' (kJ/kg) FOR PIPE ',I4//)") (0.0065d0*lhv(3)/1000d0 + 0.069d0)*1000d0, 3
  close(1)
end program
