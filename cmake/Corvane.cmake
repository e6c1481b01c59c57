# Project-wide helpers: every target of ours gets the same warnings, and
# every unit-test program is registered the same way.

function(corvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# corvane_library(<name> SOURCES ... [DEPS ...])
# A static library of ours. Headers are included by their path from the
# source root ("platform/runtime/format.h", "engine/water_if97/region1.h"),
# the one include directory of the project (the top CMakeLists.txt), so an
# include names one file whichever target compiles it. The first library
# of a folder owns the folder's headers for the include check
# (cmake/IncludeCheck.cmake).
function(corvane_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  corvane_warnings(${name})
  corvane_folder_owner(${name})
  corvane_library_batches(${name})
endfunction()

# Test code is compiled for debugging, not for speed: the optimiser's
# passes were half of a test file's compile time, and the code under test
# keeps the build type's optimisation in its libraries. Its debugging
# information is line tables and function names (-g1), which keep a
# failing test's backtrace and breakpoints by line; the full information
# about its types and variables was a third of a test unit's compile
# time. The default preset gives the libraries line tables too (its
# RelWithDebInfo flags): the optimiser leaves little of the variables to
# show, and the full information was a fifth of a library unit's compile
# time. A Debug build gets the full information everywhere.
function(corvane_test_options target)
  target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-Og;-g1>")
endfunction()

# corvane_test(<name> SOURCES ... [DEPS ...] [QT])
# One GoogleTest program; each test case is its own CTest test. Tests run
# in a scratch folder of their own (platform/testing/test_main.cpp). QT
# programs get a QApplication on the offscreen platform and the scripted
# interaction service for the whole run (platform/gui/testing).
function(corvane_test name)
  cmake_parse_arguments(A "QT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(A_QT)
    set(main corvane_gui_test_main)
  else()
    set(main corvane_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${A_DEPS} ${main} GTest::gtest GTest::gmock)
  corvane_warnings(${name})
  corvane_test_options(${name})
  # A program on Qt, even without the Qt test set-up, is compiled with Qt's
  # flags and takes the Qt test programs' precompiled header.
  corvane_links_qt(qt ${A_DEPS})
  if(A_QT OR qt)
    corvane_test_headers(${name} QT)
  else()
    corvane_test_headers(${name})
  endif()
  list(LENGTH A_SOURCES files)
  if(files GREATER 1)
    corvane_test_batches(${name})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# corvane_links_qt(<result> <library>...)
# Whether any of the libraries is Qt's or stands on Qt.
function(corvane_links_qt result)
  set(found OFF)
  foreach(lib ${ARGN})
    if(lib MATCHES "^Qt6::")
      set(found ON)
    elseif(TARGET ${lib})
      # Remembered per library: the walk meets the low ones again and again.
      get_property(known GLOBAL PROPERTY CORVANE_LINKS_QT_${lib} SET)
      if(NOT known)
        get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
        set(lib_qt OFF)
        if(deps)
          corvane_links_qt(lib_qt ${deps})
        endif()
        set_property(GLOBAL PROPERTY CORVANE_LINKS_QT_${lib} ${lib_qt})
      endif()
      get_property(found GLOBAL PROPERTY CORVANE_LINKS_QT_${lib})
    endif()
    if(found)
      break()
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# corvane_beside_engine(<target>)
# A program of the front end that runs the engine: built into the engine's
# program folder, where a run takes `vorcalc`, the species file and the
# fluid-property server's registration from, and built after the engine.
function(corvane_beside_engine target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:vorcalc>)
  add_dependencies(${target} vorcalc)
endfunction()

# corvane_benchmark(<name> SOURCES ... [DEPS ...])
function(corvane_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  corvane_warnings(${name})
endfunction()

# Adds every listed subfolder that has its own CMakeLists.txt, in the given
# order, so that a subsystem joins the build by bringing its own file.
function(corvane_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# corvane_folder_library(<name> [EXCLUDE ...] [DEPS ...] [TEST_DEPS ...] [QT])
# The usual case of a folder that is one library: every *.cpp of the folder
# but the tests makes the library, every *_test.cpp the test program
# <name>_tests (a Qt test program with QT). New files join by being there.
# EXCLUDE names a source that another target of the folder builds (a
# module made of the library).
function(corvane_folder_library name)
  cmake_parse_arguments(A "QT" "" "EXCLUDE;DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  foreach(excluded ${A_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  corvane_library(${name} SOURCES ${sources} DEPS ${A_DEPS})
  if(tests)
    if(A_QT)
      set(qt QT)
    endif()
    corvane_test(${name}_tests SOURCES ${tests} DEPS ${name} ${A_TEST_DEPS} ${qt})
  endif()
endfunction()
