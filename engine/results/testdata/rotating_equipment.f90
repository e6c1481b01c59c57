! Writes the expected rotating-equipment table of the plant in
! rotating_equipment_test.cpp with the table's own edit descriptors:
!   gfortran rotating_equipment.f90 -o gen && ./gen
! It writes rotating_equipment.txt (records end in CR LF after
! sed -i 's/$/\r/').
program r
  implicit none
  open(1, file='rotating_equipment.txt', form='formatted')
  write(1, '(A)') '1'
  write(1, "(' ROTATING EQUIPMENT '/' ================== '//'   NO    APPARATUS    TYPE     ISENTROPIC'," // &
    "'        MECHANICAL          EXHAUST'/'                               EFF. [%]  '," // &
    "'        EFF. [%]            LOSSES [kJ/kg]'/)")
  write(1, "(I5,4X,A12,I4,3X,F8.2,A9,2X,F8.2,A9,5X,F10.2)") 11, 'HP TURBINE  ', 3, 100d0*0.85d0, '  input  ', &
    100d0, '  default', 12.5d0
  write(1, "(I5,4X,A12,I4,3X,F8.2,A9,2X,F8.2,A9)") 13, 'LP TURBINE  ', 3, 100d0*0.8812345d0, '  calc.  ', &
    100d0*0.99d0, '  input  '
  write(1, "(I5,4X,A12,I4,3X,F8.2,A9,2X,F8.2,A9)") 14, 'FEED PUMP   ', 8, 100d0*0.75d0, '  calc.  ', &
    100d0, '  fixed  '
  write(1, "(I5,4X,A12,I4,3X,F8.2,A9,2X,F8.2,A9)") 15, 'COMPRESSOR  ', 29, 100d0*0.88d0, '  input  ', &
    100d0, '  fixed  '
  close(1)
end program
