# What the test programs' files compile again and again: GoogleTest, the
# standard library and, in the Qt test programs, the Qt Widgets and QTest
# headers. Parsed once per test program as a precompiled header, they cost
# a test file a fraction of what they cost it as text (tools/compile-times
# shows the difference). A program compiles its own: the Qt test programs
# differ in the definitions Qt's test module gives each folder, which a
# precompiled header taken from another target would have to match.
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

# corvane_test_headers(<target> [QT] [QTEST] [NONE])
# QTEST adds QTest's header, for a program that links Qt's test module;
# NONE leaves the program without a precompiled header.
function(corvane_test_headers target)
  cmake_parse_arguments(A "QT;QTEST;NONE" "" "" ${ARGN})
  if(NOT CORVANE_PCH OR A_NONE)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${CORVANE_TEST_HEADERS})
  if(A_QT)
    target_precompile_headers(${target} PRIVATE ${CORVANE_QT_TEST_HEADERS})
  endif()
  if(A_QTEST)
    target_precompile_headers(${target} PRIVATE <QTest>)
  endif()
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
  if(CORVANE_TEST_BATCH GREATER 1)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON
      UNITY_BUILD_MODE BATCH
      UNITY_BUILD_BATCH_SIZE ${CORVANE_TEST_BATCH})
  endif()
endfunction()
