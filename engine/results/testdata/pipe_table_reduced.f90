! Writes the expected reduced pipe table of the plant in fluid_tables_test.cpp
! with the table's own edit descriptors:
!   gfortran -ffree-line-length-none pipe_table_reduced.f90 -o gen && ./gen | sed 's/$/\r/' > pipe_table_reduced.txt
program t
  character(len=132) :: b
  character(len=40) :: q
  integer :: l
  double precision :: mm3, xi
  xi = 0.4d0
  mm3 = dble(0.001e0)/(xi/dble(17.0306e0) + (1d0-xi)/dble(18.0152e0))
  write(*,'(A)') '1'
  write(*,"(/' DATA FOR ALL PIPES; SUBSEQUENTLY INLET AND OUTLET'/' ================================================='/)")
  write(*,'(/A/A//)') ' PIPE  MEDIUM     |     MASS-FLOW  MOLE-FLOW  VOL-FLOW  |  PRESSURE   TEMPERATURE  ENTHALPY   ENTROPY   QUALITY   MASSFR', &
    '   NO  TYPE       |      [kg/s]    [kmol/s]    [m3/s]   |   [bar]        ['//char(176)//'C]      [kJ/kg]   [kJ/kgK]  [%-VAPOUR]  [-]  '
  ! pipe 1: water
  write(b,'(I5,2X,A10,A3,F12.3,F12.5,F11.5,A3,F9.2,1X,2F11.2,F10.4,1X)') 1,'WATERSTM  ',' | ',10d0,10d0/(1000d0*0.0180152d0),0d0,' | ',100d0,535d0,3432.5d0,0d0
  l = len_trim(b); write(q,'(5X,F6.2)') 100d0; b(l+1:) = q; write(*,'(A)') trim(b)
  write(b,'(5X,2X,10X,A3,24X,F11.5,A3,F9.3,1X,2F11.2,F10.4,1X)') ' | ',0d0,' | ',98d0,530d0,3425d0,0d0
  l = len_trim(b); write(q,'(5X,F6.2)') 100d0; b(l+1:) = q; write(*,'(A)') trim(b)
  ! pipe 2: gas mixture
  write(b,'(I5,2X,A10,A3,F12.5,F12.5,F11.5,A3,F9.4,1X,2F11.2,F10.4,1X)') 2,'GASMIX    ',' | ',0.5d0,0.5d0/(1000d0*0.0283d0),0d0,' | ',1.05d0,1200d0,1350d0,0d0
  write(*,'(A)') trim(b)
  write(b,'(5X,2X,10X,A3,24X,F11.5,A3,F9.4,1X,2F11.2,F10.4,1X)') ' | ',0d0,' | ',1.02d0,150d0,150d0,0d0
  write(*,'(A)') trim(b)
  ! pipe 3: ammonia-water
  write(b,'(I5,2X,A10,A3,F12.1,F12.3,F11.5,A3,F9.6,1X,2F11.2,F10.4,1X)') 3,'NH3-H2O   ',' | ',1234.5d0,1234.5d0/(1000d0*mm3),0d0,' | ',0.05d0,30d0,100d0,0d0
  l = len_trim(b); write(q,'(5X,F6.2)') 0d0; b(l+1:) = q; write(q,'(2X,F7.4)') xi; b(l+12:) = q; write(*,'(A)') trim(b)
  write(b,'(5X,2X,10X,A3,24X,F11.5,A3,F9.6,1X,2F11.2,F10.4,1X)') ' | ',0d0,' | ',0.05d0,30d0,100d0,0d0
  l = len_trim(b); write(q,'(5X,F6.2)') 0d0; b(l+1:) = q; write(q,'(2X,F7.4)') xi; b(l+12:) = q; write(*,'(A)') trim(b)
  write(*,*)
end program
