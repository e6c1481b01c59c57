! Writes the expected motors-and-generators and heat-exchanger tables of
! the plant in equipment_tables_test.cpp with the tables' own edit
! descriptors:
!   gfortran -ffree-line-length-none equipment_tables.f90 -o gen && ./gen
! It writes motors_generators.txt and heat_exchangers.txt (records end in
! CR LF after sed 's/$/\r/').
program e
  implicit none
  double precision, parameter :: undef = -8888.8d0
  character(len=400) :: hx
  open(1, file='motors_generators.txt', form='formatted')
  write(1, "(//' MOTORS AND GENERATORS '/' ===================== '//'   NO    APPARATUS    TYPE     MECHANICAL','        ELECTRICAL        BOTH'/'                               EFF. [%]  ','        EFF. [%]           [%]'/)")
  write(1, "(I5,4X,A12,42X,F8.2,A9)") 1, 'GENERATOR   ', 98d0, '  calc.  '
  write(1, "(I5,4X,A12,42X,F8.2,A9)") 2, 'GENERATOR   ', 97d0, '  input  '
  write(1, "(I5,4X,A12,I4,3X,F8.2,A9,2X,F8.2,A9,F7.2,A9)") 6, 'PUMP A      ', 8, 100d0, '  default', 95d0, '  input  ', 95d0, '  input  '
  write(1, "(I5,4X,A12,I4,38X,F8.2,A9)") 7, 'PUMP B      ', 8, 90d0, '  calc.  '
  write(1, "(I5,4X,A12,I4,3X,F8.2,A9,2X,F8.2,A9,F7.2,A9)") 10, 'COMPRESSOR B', 29, 97d0, '  input  ', 100d0*undef, '  input  ', 97d0, '  input  '
  close(1)
  hx = "(//' HEAT EXCHANGING EQUIPMENT'/' ========================='//'                                HEAT TRANSMITTED','    HIGH TERMINAL     LOW TERMINAL        FLOW-'/'   NO    APPARATUS    TYPE        IN APPARATUS  ','   TEMP DIFFERENCE   TEMP DIFFERENCE    DIRECTION'/'                                     [kJ/s]     ','        [" // char(176) // "C]              [" // char(176) // "C]'/)"
  open(1, file='heat_exchangers.txt', form='formatted')
  write(1, hx)
  write(1, "(I5,4X,A12,I4,3F18.2,10X,A8)") 2, 'CONDENSER   ', 4, 12345.678d0, 5.5d0, 2.25d0, 'Counter '
  write(1, "(I5,4X,A12,I4,3F18.2,10X,A8)") 3, 'FW HEATER   ', 5, 2345.5d0, 3d0, 1.5d0, 'Counter '
  write(1, "(I5,4X,A12,I4,3F18.2,10X,A8)") 4, 'HEX PARALLEL', 6, 100d0, 10d0, 20d0, 'Parallel'
  write(1, "(I5,4X,A12,I4,3F18.2,10X,A8)") 5, 'HEX ZERO    ', 6, 50d0, 1d0, 2d0, 'Parallel'
  write(1, "(I5,4X,A12,I4,3F18.2,10X,A8)") 9, 'FURNACE     ', 12, 500d0, 30d0, 40d0, 'Counter '
  close(1)
end program
