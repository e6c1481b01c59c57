! Writes the expected listing and off-design records of the plant in
! design_data_test.cpp with the writers' own edit descriptors:
!   gfortran -ffree-line-length-none design_data.f90 -o gen && ./gen
! writes design_data_listing.txt and design_data_records.txt; then
!   sed -i "s/$/\r/" design_data_listing.txt design_data_records.txt
program d
  double precision :: ka2, lm2, nka
  open(7, file='design_data_listing.txt')
  open(12, file='design_data_records.txt')
  lm2 = 8d0 / log(3d0); ka2 = 2000.5d0 / lm2; nka = -8888.8798828125d0
  write(7,'(A)') '1'
  write(7,"(//' =========================================='/' =                                        ='/' =     APPARATUSES IN OFF-DESIGN MODE     ='/' =                                        ='/' ==========================================')")
  write(7,"(3X,' Apparatus',I5,' (',A,')')") 50, 'FURNACE B'
  write(7,"(//' ======================================'/' =                                    ='/' =     APPARATUSES IN DESIGN MODE     ='/' =                                    ='/' ======================================')")
  write(12,"(' &PARTLD  NO=',I3,', KA=',1P,G14.6,', DESMAS=',G14.6,', ETHA= 0.8 &END')") 10, 150d0, 12.5d0
  write(12,"(' &PARTLD  NO=',I3,', KA=',1P,G14.6,', DESMAS=',G14.6,', ETHA= 0.8 &END')") 20, ka2, 3.25d0
  write(12,"(' &PARTLD  NO=',I3,', CSTR=',G10.4,', ESTTFU=',F10.2,'                  &END')") 30, 3.79d-9, 900d0
  ! exchanger 40 has no mean difference, so no U*A and no record
  write(7,"(//' DESIGN DATA FOR HEAT EXCHANGERS'/' ==============================='//' NUMBER OF     TERMINAL TEMP. DIFFERENCE     FACTOR  ','     MASS FLOW'/' APPARATUS        HIGH           LOW           U*A   ','        RATE'/)")
  write(7,"(I6,2F16.2,T43,1P,2G14.6)") 10, 10d0, 10d0, 150d0, 12.5d0
  write(7,"(I6,2F16.2,T43,1P,2G14.6)") 20, 12d0, 4d0, ka2, 3.25d0
  write(7,"(I6,2F16.2,T43,1P,2G14.6)") 40, 5d0, -3d0, nka, 1d0
  write(7,"(//' DESIGN DATA FOR RADIATION FURNACES'/' =================================='//' NUMBER OF    TEMPERATURE     OUTLETTEMP.    RADIATION'/' APPARATUS     PIPEWALL        FURNACE       CONSTANT'/)")
  write(7,"(I6,2F16.2,G16.4)") 30, 350d0, 900d0, 3.79d-9
  write(12,"(' &ODPIPE PIPE= ',I3,',DESMAS= ',F11.5,', DESSV= ',F8.5,',DESDPF= ',F8.3,T75,'&END')") 1, 20d0, 0.00106d0, 0.5d0
  write(12,"(' &ODPIPE PIPE= ',I3,',DESMAS= ',F11.5,', DESSV= ',F8.5,',DESDPF= ',F8.3,T75,'&END')") 3, 2.5d0, 0.00102d0, 0.02d0
end program
