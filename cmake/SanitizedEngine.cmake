# The engine built with the address and undefined-behaviour sanitizers for
# the fuzz test's cases, a step of the ordinary build (the target
# vorcalc_sanitized_engine, CMakeLists.txt): configures the asan preset's
# tree when it has none or the presets changed since, and builds only the
# engine there. With nothing changed the tree's ninja finds it up to date.
#
#   cmake -DSOURCE_DIR=<repository> -P SanitizedEngine.cmake
if(NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "SanitizedEngine.cmake needs -DSOURCE_DIR=...")
endif()

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status})")
  endif()
endfunction()

# The ordinary build counts this step as one of its jobs and keeps its
# others running beside it, so the engine's build here takes half the
# processors the build may use: on two cores one job, three in all, which
# is what ninja runs on two cores by itself.
include(ProcessorCount)
ProcessorCount(processors)
math(EXPR jobs "(${processors} + 1) / 2")
if(jobs LESS 1)
  set(jobs 1)
endif()

# The tree's own ninja configures it again when a CMakeLists.txt changes;
# the presets it does not watch.
set(cache ${SOURCE_DIR}/build/asan/CMakeCache.txt)
if(NOT EXISTS ${cache} OR ${SOURCE_DIR}/CMakePresets.json IS_NEWER_THAN ${cache})
  run("configuring the asan preset" ${CMAKE_COMMAND} --preset asan)
endif()
run("building the sanitized engine" ${CMAKE_COMMAND} --build --preset asan -j ${jobs} --target vorcalc)
