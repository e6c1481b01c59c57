! Reads groups with a quote where a number, a logical or a text is due,
! each followed by sound ones, and prints what each read gave: the
! expectations of the namelist reader's open-quote cases (namelist_test.cpp)
! are this program's output. The last group's text runs into the end of
! the file, which this run-time library reads as the end of the file; the
! reader makes it an error instead, so that no group is lost unnamed.
!   gfortran namelist_open_quotes.f90 -o namelist_open_quotes && ./namelist_open_quotes
program namelist_open_quotes
  implicit none
  integer :: pipe, ios, i
  real(8) :: desmas, dessv, desdpf
  character(len=8) :: type
  logical :: estcm
  namelist /odpipe/ pipe, desmas, dessv, desdpf
  namelist /medium/ pipe, type, estcm
  open(10, file='namelist_open_quotes.txt', status='replace')
  write(10, '(A)') ' &ODPIPE PIPE=1, DESMAS=1.0, DESSV=0.01, DESDPF=0.1 &END'
  write(10, '(A)') ' &ODPIPE PIPE=2, DESMAS=''1.0, DESSV=0.02, DESDPF=0.2 &END'
  write(10, '(A)') ' &ODPIPE PIPE=3, DESMAS=3.0, DESSV=0.03, DESDPF=0.3 &END'
  write(10, '(A)') ' &ODPIPE PIPE=4, DESSV="0.04 &END'
  write(10, '(A)') ' &ODPIPE PIPE=''5, DESMAS=5.0 &END'
  write(10, '(A)') ' &ODPIPE PIPE=6, DESMAS=1*''6.0 &END'
  write(10, '(A)') ' &ODPIPE PIPE=7, DESMAS=''7.0'', DESSV=0.07 &END'
  write(10, '(A)') ' &ODPIPE PIPE=8, DESMAS=8.0, DESSV=0.08,'
  write(10, '(A)') '   DESDPF=''0.8'
  write(10, '(A)') ' &ODPIPE PIPE=9, DESMAS=9.0, DESSV=0.09, DESDPF=0.9 &END'
  write(10, '(A)') ' &MEDIUM PIPE=1, TYPE=''GASMIX'' &END'
  write(10, '(A)') ' &MEDIUM PIPE=2, ESTCM=''T &END'
  write(10, '(A)') ' &MEDIUM PIPE=3, TYPE=''FUEL &END'
  write(10, '(A)') ' &MEDIUM PIPE=4, TYPE=''WATERSTM'' &END'
  write(10, '(A)') ' &MEDIUM PIPE=5, TYPE=''GASMIX'' &END'
  write(10, '(A)') ' &MEDIUM PIPE=6, TYPE=''FUEL &END'
  close(10)
  open(10, file='namelist_open_quotes.txt', status='old')
  do i = 1, 20
    pipe = -1
    desmas = -1
    dessv = -1
    desdpf = -1
    read(10, nml=odpipe, iostat=ios)
    if (ios < 0) exit
    print '(A,I3,3F6.2)', merge('found', 'error', ios == 0), pipe, desmas, dessv, desdpf
  end do
  print '(A)', 'end of file'
  rewind(10)
  do i = 1, 20
    pipe = -1
    type = '-'
    read(10, nml=medium, iostat=ios)
    if (ios < 0) exit
    print '(A,I3,1X,A)', merge('found', 'error', ios == 0), pipe, type
  end do
  print '(A,I3,1X,A)', 'end of file', pipe, type
  close(10, status='delete')
end program namelist_open_quotes
