# What the test programs' files compile again and again: GoogleTest, the
# standard library and, in the Qt test programs, the Qt Widgets headers.
# Parsed once as a precompiled header, they cost a test file a fraction of
# what they cost it as text (tools/compile-times shows the difference).
# The test programs are compiled with the same flags, the Qt ones with Qt's
# besides, so all programs of a kind take one precompiled header. QTest
# stays out of it: its header reads the source and build folders Qt's test
# module defines for each folder, which differ from program to program.
#
# Every test file still includes what it uses, so that it compiles without
# the precompiled header too (CORVANE_PCH=OFF, or a compiler cache that
# prefers plain sources).
option(CORVANE_PCH "Precompile the headers every test program's files include" ON)

set(CORVANE_TEST_HEADERS
  <gtest/gtest.h>
  <gmock/gmock.h>
  <algorithm>
  <array>
  <cmath>
  <cstdint>
  <filesystem>
  <fstream>
  <functional>
  <map>
  <memory>
  <set>
  <sstream>
  <string>
  <string_view>
  <vector>)

set(CORVANE_QT_TEST_HEADERS
  <QApplication>
  <QCheckBox>
  <QComboBox>
  <QDialog>
  <QImage>
  <QLabel>
  <QLineEdit>
  <QListWidget>
  <QPainter>
  <QPushButton>
  <QString>
  <QWidget>)

# corvane_test_headers(<target> [QT])
function(corvane_test_headers target)
  cmake_parse_arguments(A "QT" "" "" ${ARGN})
  if(A_QT)
    corvane_shared_headers(${target} corvane_qt_test_headers
      LIBS GTest::gtest GTest::gmock Qt6::Widgets TEST
      HEADERS ${CORVANE_TEST_HEADERS} ${CORVANE_QT_TEST_HEADERS})
  else()
    corvane_shared_headers(${target} corvane_test_headers
      LIBS GTest::gtest GTest::gmock TEST
      HEADERS ${CORVANE_TEST_HEADERS})
  endif()
endfunction()

# corvane_shared_headers(<target> <host> LIBS <library>... [TEST] HEADERS <header>...)
# The targets of a kind take the precompiled header of one host, a unit of
# its own made on the first call, with no more than the flags and
# definitions the libraries give it (and a test program's options with
# TEST): GCC takes a precompiled header only where each definition it was
# made with is defined alike, while definitions it was made without may
# differ (a test folder's data paths, Qt's test module).
function(corvane_shared_headers target host)
  cmake_parse_arguments(A "TEST" "" "LIBS;HEADERS" ${ARGN})
  if(NOT CORVANE_PCH)
    return()
  endif()
  if(NOT TARGET ${host})
    set(unit ${PROJECT_BINARY_DIR}/precompiled/${host}.cpp)
    file(GENERATE OUTPUT ${unit} CONTENT "// The unit that precompiles the header the targets of its kind share.\n")
    add_library(${host} OBJECT ${unit})
    target_link_libraries(${host} PRIVATE ${A_LIBS})
    if(A_TEST)
      corvane_test_options(${host})
    endif()
    target_precompile_headers(${host} PRIVATE ${A_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# A test program's files are compiled a few at a time, each batch as one
# translation unit: the headers of the code under test, the templates
# GoogleTest instantiates for every assertion and the debugging
# information of both are then made once per batch instead of once per
# file (eight files cost little more than their slowest alone, sixteen no
# less than two batches of eight, and eight still leave a large program
# several units to compile side by side). The files of a batch share one
# scope: a file whose own names (anonymous namespace, static functions)
# would meet another file's keeps them in a namespace named after itself
# (corvane::media::medium_test).
set(CORVANE_TEST_BATCH 8 CACHE STRING
  "Test files of a program compiled together as one unit (1: each file alone)")

function(corvane_test_batches target)
  corvane_batches(${target} ${CORVANE_TEST_BATCH})
endfunction()

# The libraries' files too: most of them are small, and each spent more on
# the headers it shares with its neighbours than on its own code. A file
# whose names meet another file's in a batch (an anonymous namespace,
# static functions) is left out of the batches in its folder's
# CMakeLists.txt (SKIP_UNITY_BUILD_INCLUSION) or its name is made its own.
# Which files share a batch follows from the order of the folder's files,
# so a new file moves others into new company: the test
# <library>.UnityNames (cmake/UnityNames.cmake) names every file-local name
# that two files of one batch declare, including those that overload each
# other without a compile error.
set(CORVANE_LIBRARY_BATCH 8 CACHE STRING
  "Files of a library compiled together as one unit (1: each file alone)")

function(corvane_library_batches target)
  corvane_batches(${target} ${CORVANE_LIBRARY_BATCH})
  if(CORVANE_LIBRARY_BATCH GREATER 1)
    add_test(NAME ${target}.UnityNames
      COMMAND ${CMAKE_COMMAND} -DUNITY_DIR=${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/Unity
              -DFIRST_FILES=${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/first_of_batches.txt
              -P ${PROJECT_SOURCE_DIR}/cmake/UnityNames.cmake)
    # After the folder's file has set which files stay out of the batches.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL corvane_files_alone [[${target}]])")
  endif()
endfunction()

# A batch compiles a file with the headers its neighbours included first,
# so a file that misses an include of its own still compiles there, until
# the batches change. The target corvane_files_alone checks each batched
# file of every library alone but the first of a batch, which the build
# compiles alone (-fsyntax-only: the parse and the templates'
# instantiation, no code); the test LibraryFilesCompileAlone builds it.
#
# Most of what such a file parses is Qt's and the standard library's
# headers, the same in file after file. A file takes a precompiled header
# only of headers it reaches itself, through its own includes and those of
# the project's headers it includes, so the header gives it nothing it would
# lack alone: the first of the hosts below whose headers it reaches all of
# (the files of a library that take one host are one target), or none.
#
# A check writes no object, so each leaves a stamp in the object's place
# (cmake/SyntaxStamp.sh): a warm run checks again only the files that
# changed or include a header that did. The test LibraryFilesCheckedOnce
# builds the target again right after the check and fails if any file is
# compiled again.
set(CORVANE_SYNTAX_STAMP ${PROJECT_SOURCE_DIR}/cmake/SyntaxStamp.sh)

# GCC collects its heap's garbage each time the heap has grown by a share:
# a check parses and instantiates but makes no code, never holding more
# than some 400 MB, so it is spared the collections, a tenth of its time.
set(CORVANE_ALONE_OPTIONS -fsyntax-only)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND CORVANE_ALONE_OPTIONS --param=ggc-min-expand=1000 --param=ggc-min-heapsize=2000000)
endif()
add_custom_target(corvane_files_alone)
if(CORVANE_LIBRARY_BATCH GREATER 1)
  add_test(NAME LibraryFilesCompileAlone
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target corvane_files_alone)
  set_tests_properties(LibraryFilesCompileAlone PROPERTIES FIXTURES_SETUP files_alone)
  add_test(NAME LibraryFilesCheckedOnce
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target corvane_files_alone)
  set_tests_properties(LibraryFilesCheckedOnce PROPERTIES FIXTURES_REQUIRED files_alone
    FAIL_REGULAR_EXPRESSION "Building CXX object")
endif()

set(CORVANE_ALONE_HOSTS widgets qt_std qstring std string)
set(CORVANE_ALONE_STD <functional> <map> <memory> <optional> <vector>)
set(CORVANE_ALONE_widgets_HEADERS <QWidget> <QCursor> <QImage> <QPixmap> <QPointer> <QString> ${CORVANE_ALONE_STD})
set(CORVANE_ALONE_widgets_LIBS Qt6::Widgets)
set(CORVANE_ALONE_qt_std_HEADERS <QString> ${CORVANE_ALONE_STD})
set(CORVANE_ALONE_qt_std_LIBS Qt6::Core)
set(CORVANE_ALONE_qstring_HEADERS <QString>)
set(CORVANE_ALONE_qstring_LIBS Qt6::Core)
set(CORVANE_ALONE_std_HEADERS <algorithm> <map> <string> <vector>)
set(CORVANE_ALONE_string_HEADERS <string>)

# The host of the headers <file> (relative to the source root) may take
# precompiled, or nothing.
function(_corvane_alone_host file out)
  set(${out} "" PARENT_SCOPE)
  if(NOT CORVANE_PCH)
    return()
  endif()
  _corvane_reached_system_headers(${file} reached)
  foreach(host IN LISTS CORVANE_ALONE_HOSTS)
    set(all TRUE)
    foreach(header IN LISTS CORVANE_ALONE_${host}_HEADERS)
      if(NOT header IN_LIST reached)
        set(all FALSE)
        break()
      endif()
    endforeach()
    if(all)
      set(${out} ${host} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The first file of a batch is compiled alone by the build itself (the
# batch's unit includes it before anything else), so the check leaves it
# out, and with it every file of a library its folder keeps out of batches
# (UNITY_BUILD OFF). The build fills its batches in the order of the
# library's sources; the files taken for first are written beside the
# library's batches, and the test <library>.UnityNames fails unless they
# are the first file of each batch the build made.
function(corvane_files_alone target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(in_batches ${target} UNITY_BUILD)
  set(groups)
  set(batched 0)
  set(first_files)
  foreach(source IN LISTS sources)
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(in_batches AND source MATCHES "\\.cpp$" AND NOT skip)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
      math(EXPR place "${batched} % ${CORVANE_LIBRARY_BATCH}")
      math(EXPR batched "${batched} + 1")
      if(place EQUAL 0)
        list(APPEND first_files ${path})
        continue()
      endif()
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
      _corvane_alone_host(${rel} host)
      if(host)
        set(group ${target}_alone_${host})
      else()
        set(group ${target}_alone)
      endif()
      list(APPEND groups ${group})
      list(APPEND files_of_${group} ${path})
      set(host_of_${group} ${host})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES groups)
  list(JOIN first_files "\n" text)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/first_of_batches.txt
    CONTENT "${text}\n" @ONLY)
  get_target_property(header_folders ${target} CORVANE_HEADER_FOLDERS)
  foreach(group IN LISTS groups)
    add_library(${group} OBJECT EXCLUDE_FROM_ALL ${files_of_${group}})
    target_link_libraries(${group} PRIVATE ${target} $<TARGET_PROPERTY:${target},LINK_LIBRARIES>)
    target_include_directories(${group} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${group} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    target_compile_options(${group} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS> ${CORVANE_ALONE_OPTIONS})
    # Position independent all, as Qt makes those it reaches, so that one
    # precompiled header serves the engine's files and the front end's.
    set_target_properties(${group} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
      POSITION_INDEPENDENT_CODE ON CXX_COMPILER_LAUNCHER ${CORVANE_SYNTAX_STAMP})
    set(host ${host_of_${group}})
    if(host)
      corvane_shared_headers(${group} corvane_alone_${host}_headers
        LIBS ${CORVANE_ALONE_${host}_LIBS} HEADERS ${CORVANE_ALONE_${host}_HEADERS})
      set_target_properties(corvane_alone_${host}_headers PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    if(header_folders)
      corvane_uses_headers_of(${group} ${header_folders})
    endif()
    add_dependencies(corvane_files_alone ${group})
  endforeach()
endfunction()

function(corvane_batches target size)
  if(size GREATER 1)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON
      UNITY_BUILD_MODE BATCH
      UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()
