! Reads comments that stand among a group's values and prints what each
! read gave; the expectations of the namelist reader's comment cases
! (namelist_test.cpp) are this program's output.
!   gfortran namelist_comments.f90 -o namelist_comments && ./namelist_comments
program namelist_comments
  implicit none
  integer :: napp, nlin
  real :: x(4)
  namelist /cycle/ napp, nlin, x
  integer :: i
  open(10, file='namelist_comments.txt', status='replace')
  write(10, '(A)') ' &CYCLE NAPP=', '! a comment', '14, NLIN=13 &END'
  write(10, '(A)') ' &CYCLE X=1.0,', ' ! between values', ' 2.0, 3.0 ! after a value', ' 4.0 /'
  write(10, '(A)') ' &CYCLE NAPP=7, X=2*5.0, ! after a comma', ' 6.0 &END'
  write(10, '(A)') ' &CYCLE NLIN=2 ! after a last value', '/'
  close(10)
  open(10, file='namelist_comments.txt', status='old')
  do i = 1, 4
    napp = -1
    nlin = -1
    x = -1.0
    read(10, nml=cycle)
    print '(2I4,4F5.1)', napp, nlin, x
  end do
  close(10, status='delete')
end program namelist_comments
