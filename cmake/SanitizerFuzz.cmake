# The engine's fuzz test under the address and undefined-behaviour
# sanitizers, run as one test of the ordinary build (tests/CMakeLists.txt):
# configures the asan preset's tree, builds only the engine and the fuzz
# test program there, and runs the fuzz test's cases in it.
#
#   cmake -DSOURCE_DIR=<repository> -DJOBS=<n> -DVARIANTS=<n> -P SanitizerFuzz.cmake
#
# VARIANTS is the number of damaged data sets per example: the sanitized
# engine runs several times slower than the ordinary one.
foreach(var SOURCE_DIR JOBS VARIANTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "SanitizerFuzz.cmake needs -D${var}=...")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status})")
  endif()
endfunction()

run("configuring the asan preset" ${CMAKE_COMMAND} --preset asan)
run("building the sanitized engine" ${CMAKE_COMMAND} --build --preset asan -j ${JOBS} --target vorcalc vorcalc_fuzz_tests)
set(ENV{CORVANE_FUZZ_VARIANTS} ${VARIANTS})
# A pattern that meets no case (a case renamed) fails rather than passes.
run("the fuzz test under the sanitizers" ${CMAKE_CTEST_COMMAND} --preset asan -j ${JOBS}
    --no-tests=error -R "^(BundledExamples/DamagedInput|ImpossiblePlants)\\.")
