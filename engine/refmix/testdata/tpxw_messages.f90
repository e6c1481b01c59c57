! Prints the records of tpxw_test.cpp whose values are known in advance,
! as the list-directed WRITEs of the two-phase routines write them:
!   gfortran tpxw_messages.f90 -o gen && ./gen
program tpxw_messages
  write(*,*) 'Routine REFTCO: Number of main iterations', ' exceeded 100 in routine TPXW'
  write(*,*) '                but should be  : ', 0.9d0, ' (kg/kg)'
  write(*,*) 'Routine REFPCO: Number of secondary iterations', ' exceeded 100 in routine PTXW'
  write(*,*) '                but should be  : ', 0.5d0, ' (kmole/kmole)'
  write(*,*) 'Routine REFPCO: Number of main iterations', ' exceeded 100 in routine PTXW'
end program
