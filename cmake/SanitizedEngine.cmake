# The engine built with the address and undefined-behaviour sanitizers for
# the fuzz test's cases, the set-up of those cases in the ordinary build
# (tests/CMakeLists.txt): configures the asan preset's tree and builds only
# the engine there. The fuzz test program is the ordinary build's: it only
# makes the damaged data sets and reads what the engine wrote, so nothing
# of it is built twice; it must hold a case the filter meets (a case
# renamed fails here rather than leaving the sanitized engine untested).
#
#   cmake -DSOURCE_DIR=<repository> -DJOBS=<n> -DFUZZ_TESTS=<program> -DFILTER=<gtest filter>
#         -P SanitizedEngine.cmake
foreach(var SOURCE_DIR JOBS FUZZ_TESTS FILTER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "SanitizedEngine.cmake needs -D${var}=...")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status})")
  endif()
endfunction()

execute_process(COMMAND ${FUZZ_TESTS} --gtest_list_tests --gtest_filter=${FILTER}
                OUTPUT_VARIABLE cases RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT cases MATCHES "\n  ")
  message(FATAL_ERROR "The fuzz test program holds no case the filter ${FILTER} meets")
endif()
run("configuring the asan preset" ${CMAKE_COMMAND} --preset asan)
run("building the sanitized engine" ${CMAKE_COMMAND} --build --preset asan -j ${JOBS} --target vorcalc)
