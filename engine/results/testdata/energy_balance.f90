! Writes the expected energy balance of the plant in
! energy_balance_test.cpp with the table's own edit descriptors, the
! header first of a run:
!   gfortran -ffree-line-length-none energy_balance.f90 -o gen && ./gen
! It writes energy_balance.txt (records end in CR LF after
! sed -i 's/$/\r/').
program b
  implicit none
  integer, parameter :: napp = 5, nlin = 6
  integer :: apnum(napp) = (/ 21, 22, 23, 24, 25 /), codes(napp) = (/ 30, 10, 91, 80, 40 /)
  character(len=12) :: names(napp) = (/ 'TURBINE     ', 'BOILER      ', 'NODE        ', 'PUMP        ', 'CONDENSER   ' /)
  double precision :: e(napp) = (/ 45678.9d0, -120000d0, 0d0, -234.5d0, 12345.6d0 /)
  integer :: from(nlin) = (/ 2, 1, 1, 5, 4, 3 /), to(nlin) = (/ 1, 3, 5, 4, 2, 3 /)
  integer :: pipnum(nlin) = (/ 101, 102, 103, 104, 105, 106 /)
  double precision :: m(nlin) = (/ 50d0, 40d0, 10d0, 50d0, 50d0, 3d0 /)
  double precision :: h1(nlin) = (/ 3400d0, 2900d0, 2300d0, 140d0, 150d0, 2900d0 /)
  double precision :: h2(nlin) = (/ 3400d0, 2890d0, 2300d0, 142d0, 150d0, 2900d0 /)
  double precision :: p1(nlin) = (/ 100d0, 10d0, 0.05d0, 0.05d0, 120d0, 10d0 /)
  double precision :: p2(nlin) = (/ 100d0, 9.5d0, 0.05d0, 0.05d0, 120d0, 10d0 /)
  double precision :: t1(nlin) = (/ 500d0, 200d0, 33d0, 33d0, 35d0, 200d0 /)
  double precision :: t2(nlin) = (/ 500d0, 199d0, 33d0, 33.5d0, 35d0, 200d0 /)
  double precision :: lhv(nlin) = (/ 0d0, 0d0, 0d0, 0d0, 0d0, 1000d0 /), hhv(nlin) = (/ 0d0, 0d0, 0d0, 0d0, 0d0, 1100d0 /)
  double precision :: h0l(nlin) = (/ 63d0, 63d0, 63d0, 63d0, 63d0, 20d0 /), h0v(nlin) = (/ 2528d0, 2528d0, 2528d0, 2528d0, 2528d0, 30d0 /)
  double precision :: f, d1, d2, s(3), l, eps
  integer :: i, k, ty
  logical :: first
  f = dble(0.001)
  eps = dble(1e-4)
  open(1, file='energy_balance.txt', form='formatted')
  write(1, '(A)') '1'
  write(1, "(' ENERGY BALANCE OF THE SYSTEM'/' ============================'//)")
  write(1, "(' DEFINITION OF TOTAL ENERGY'/' Def. 1: Enthalpy minus enthalpy by environmental'/T10,'conditions (water as LIQUID) plus HIGHER heating value'/' Def. 2: Enthalpy minus enthalpy by environmental'/T10,'conditions (water as VAPOUR) plus LOWER heating value'//)")
  write(1, "(42X,'POWER / HEAT TRANSMITTED FROM APPARATUS'//'    NO    APPARATUS    TYPE',T34,'BASED ON ENTHALPY      BASED ON TOTAL ENERGY FLOWS [MW]'/T34,'FLOWS [MW]             DEFINITION 1          DEFINITION 2'/)")
  s = 0d0
  do ty = 1, 30
    do i = 1, napp
      if (codes(i) / 10 /= ty) cycle
      d1 = 0d0
      d2 = 0d0
      do k = 1, nlin
        if (from(k) == i) then
          d1 = d1 - (hhv(k) + h1(k) - h0l(k)) * m(k)
          d2 = d2 - (h1(k) + lhv(k) - h0v(k)) * m(k)
        else if (to(k) == i) then
          d1 = d1 + (hhv(k) + h2(k) - h0l(k)) * m(k)
          d2 = d2 + (h2(k) + lhv(k) - h0v(k)) * m(k)
        end if
      end do
      write(1, "(1X,I5,4X,A12,I4,5X,F13.3,9X,F13.3,9X,F13.3)") apnum(i), names(i), ty, e(i)*f, d1*f, d2*f
      s(1) = s(1) + e(i)*f
      s(2) = s(2) + d1*f
      s(3) = s(3) + d2*f
    end do
  end do
  first = .true.
  do k = 1, nlin
    if (abs(p1(k) - p2(k)) >= eps .or. abs(t1(k) - t2(k)) >= eps) then
      if (first) write(1, '()')
      first = .false.
      l = m(k) * f * (h1(k) - h2(k))
      write(1, "(1X,I5,4X,'PIPE',17X,F13.3,9X,F13.3,9X,F13.3)") pipnum(k), l, l, l
      s = s + l
    end if
  end do
  write(1, "(32X,'-------------- +',6X,'-------------- +',6X,'-------------- +'/'       TOTAL TRANSMITTED :     ',F13.3,9X,F13.3,9X,F13.3)") s
  close(1)
end program
