! Writes the expected exergy table of the plant in exergy_tables_test.cpp
! with the table's own edit descriptors:
!   gfortran -ffree-line-length-none exergy_apparatus.f90 -o gen && ./gen
! It writes exergy_apparatus.txt (records end in CR LF after
! sed -i 's/$/\r/').
program x
  implicit none
  double precision :: r, s(4)
  character(len=6) :: e(2)
  r = 100000d0
  s = 0d0
  open(1, file='exergy_apparatus.txt', form='formatted')
  write(1, '(A)') '1'
  write(1, "(6X,'ENVIRONMENTAL CONDITIONS FOR THE CALCULATION OF ','EXERGY VALUES'/6X,'================================================','============='/)")
  write(1, "(6X,' COMPONENTS',3X,'CONCENTRATIONS ;','  TEMPERATURE = ',F10.2,' " // char(176) // "C ;','  PRESSURE = ',F13.5,' bar')") 15d0, 1.01325d0
  write(1, "(9X,A8,2X,F8.4)") 'N2      ', 0.7808d0
  write(1, "(9X,A8,2X,F8.4)") 'O2      ', 0.2095d0
  write(1, "(//6X,'TRANSMITTED EXERGY, EXERGY LOSSES AND',' EXERGY EFFICIENCIES'/6X,'=====================================','===================='/)")
  write(1, "(6X,'   Definition of exergy efficiencies:',' (see manual for exact definitions for each apparatus)'/9X,'exergy efficiency 1: practical value based on use','ful exergy flows: delivered exergy/absorbed exergy'/9X,'exergy efficiency 2: theoretical value: ','outcoming exergy/incoming exergy'/)")
  write(1, "(6X,112('-'))")
  write(1, "(6X,'| NO.  APPARATUS    TYPE      |','         EXERGY TRANSMITTED FROM SYSTEM [kJ/s] |','   EX.LOSS    |    EXERGY       |')")
  write(1, "(6X,'|                             |','-----------------------------------------------|','   _______ [%]|  EFFICIENCY [%] |')")
  write(1, "(6X,'|                             |','     TOTAL     |  POWER/HEAT   |     LOSSES    | ',A12,' |   1    |    2   |')") 'TOT.EX.INPUT'
  write(1, "(6X,112('-'))")
  ! boiler (fuel 45000 x 2 added), turbine, pump, node (with its balance row), sink of two pipes
  write(e(1), '(F6.2)') 50d0
  write(e(2), '(F6.2)') 55d0
  call row(1, 'BOILER      ', 1, -88000d0 + 90000d0, 0d0, e)
  write(e(1), '(F6.2)') 96d0
  e(2) = '   -  '
  call row(2, 'TURBINE     ', 3, 5200d0, 5000d0, e)
  write(e(1), '(F6.2)') 90d0
  write(e(2), '(F6.2)') 80d0
  call row(7, 'PUMP        ', 8, -90d0, -100d0, e)
  e(1) = '   -  '
  e(2) = '   -  '
  call row(3, 'NODE        ', 9, 10d0, 0d0, e)
  write(1, "(6X,'|',4X,2X,12X,2X,3X,6X,'|  ',F12.2,' |  ',F12.2,' |  ',F12.2,' |   ',F6.2,'  1)',' | ',6X,' | ',6X,' |')") 10.5d0, 0d0, 10.5d0, 100d0*10.5d0/r
  call row(8, 'SINK        ', 10, 3d0, 0d0, e)
  write(1, "(6X,'|',29('-'),'|',15X,'|',15X,'|',15X,'|',14X,'|',17('-'),'|')")
  call pipe(12, 12.5d0)
  call pipe(14, 1d0)
  write(1, "(6X,'|',4X,'      ',19X,'|  ',F12.2,' |  ',12X,' |  ',F12.2,' |   ',F6.2,'  1)',' |')") 2d0, 2d0, 100d0*2d0/r
  write(1, "(6X,'|',29('='),'|',15X,'|',15X,'|',15X,'|',14X,'|')")
  write(1, "(6X,'| MEDIUM TO/FROM ENVIRONMENT  |',15X,'|',15X,'|',15X,'|',14X,'|')")
  write(1, "(6X,'|',29('-'),'|',15X,'|',15X,'|',15X,'|',14X,'|')")
  call env(1, 'BOILER      ', 1, -90000d0, -90000d0, 0d0, 0d0)
  call env(6, 'REHEATER    ', 2, -800d0, -800d0, 0d0, 0d0)
  call env(4, 'STACK       ', 10, 300d0, 0d0, 300d0, 100d0*300d0/r)
  call env(5, 'AIR         ', 10, -50d0, -50d0, 0d0, 0d0)
  write(1, "(6X,'|',92('='),'|')")
  write(1, "(6X,'|',17X,'TOTAL:      |  ',F12.2,' |  ',F12.2,' |  ',F12.2,' |   ',F6.2,4X,' |')") s
  write(1, "(6X,94('-'))")
  write(1, "(/6X,'1) Remark: Calculated with exergy balance. ','Relative deviation with respect to total losses more ','than 1e-6'/9X,'Check for warning 1.154 (during main iteration process)')")
  close(1)
contains
  subroutine row(no, name, ty, tot, w, e)
    integer :: no, ty
    character(len=12) :: name
    double precision :: tot, w
    character(len=6) :: e(2)
    write(1, "(6X,'|',I4,2X,A12,2X,I3,6X,'|  ',F12.2,' |  ',F12.2,' |  ',F12.2,' |   ',F6.2,4X,' | ',A6,' | ',A6,' |')") no, name, ty, tot, w, tot - w, 100d0*(tot - w)/r, e(1), e(2)
    s = s + (/ tot, w, tot - w, 100d0*(tot - w)/r /)
  end subroutine
  subroutine pipe(no, pl)
    integer :: no
    double precision :: pl
    write(1, "(6X,'|',I4,'  PIPE',19X,'|  ',F12.2,' |  ',12X,' |  ',F12.2,' |   ',F6.2,4X,' |')") no, pl, pl, 100d0*pl/r
    s = s + (/ pl, 0d0, pl, 100d0*pl/r /)
  end subroutine
  subroutine env(no, name, ty, tot, w, loss, pct)
    integer :: no, ty
    character(len=12) :: name
    double precision :: tot, w, loss, pct
    write(1, "(6X,'|',I4,2X,A12,2X,I3,6X,'|  ',F12.2,' |  ',F12.2,' |  ',F12.2,' |   ',F6.2,4X,' |')") no, name, ty, tot, w, loss, pct
    s = s + (/ tot, w, loss, pct /)
  end subroutine
end program
