# cmake -DUNITY_DIR=<dir> [-DFIRST_FILES=<file>] -P UnityNames.cmake
# Fails when two files of one batch of a library (the unity_*_cxx.cxx files
# in UNITY_DIR) declare the same file-local name: a name of an anonymous
# namespace or a static name at namespace scope. In one batch the two meet
# in one translation unit, where they clash or, worse, overload each other
# without a word; the files' folder leaves one of them out of the batches
# (SKIP_UNITY_BUILD_INCLUSION) or the name is made the file's own.
#
# The names are read from the layout the sources keep (namespace contents
# are not indented, a declaration begins in column 1, an anonymous
# namespace closes with "}  // namespace"): a file-local name is the one a
# declaration in column 1 declares. Two namespace aliases meet only when
# they name different namespaces, two type aliases when they name
# different types; a member defined outside its class is not counted.
#
# FIRST_FILES lists the files the check of files alone leaves to the build
# as the first of their batches (cmake/PrecompiledHeaders.cmake): it fails
# too unless they are the first file of each batch in UNITY_DIR, so that no
# file the build compiles after another goes unchecked.

cmake_minimum_required(VERSION 3.25)

# The names a declaration line declares.
function(declared_names line out)
  set(names)
  string(REGEX REPLACE "^template *<[^>]*> *" "" line "${line}")
  string(REGEX REPLACE "^((static|inline|constexpr|const|thread_local|extern|<BRACKET><BRACKET>maybe_unused<BRACKET><BRACKET>) +)+" "" line "${line}")
  if(line MATCHES "^(class|struct|union) +([A-Za-z_][A-Za-z0-9_]*)")
    list(APPEND names "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^enum +(class +|struct +)?([A-Za-z_][A-Za-z0-9_]*)")
    list(APPEND names "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^(using|namespace|return|typedef|friend|template|public|private|protected|case|default|#)")
    # Nothing of its own, or not a declaration.
  elseif(line MATCHES "^([^=({;]*[^A-Za-z0-9_=({;])?([A-Za-z_][A-Za-z0-9_]*) *(<BRACKET>[^=({;]*)?([=({;])")
    set(before "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    set(delimiter "${CMAKE_MATCH_4}")
    # A member defined outside its class (Class::name) is not the file's.
    if(NOT name STREQUAL "operator" AND NOT before MATCHES "::$")
      list(APPEND names "${name}")
    endif()
    # More variables of the same declaration: ", name =".
    if(delimiter STREQUAL "=")
      string(REGEX MATCHALL ", *[A-Za-z_][A-Za-z0-9_]* *=[^=]" more "${line}")
      foreach(m ${more})
        string(REGEX REPLACE "^, *([A-Za-z_][A-Za-z0-9_]*).*" "\\1" m "${m}")
        list(APPEND names "${m}")
      endforeach()
    endif()
  endif()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Appends to the list named `into` the enumerators in `text`, a part of
# the braces of an unscoped enum: names of the enclosing scope.
function(enumerators text scope into)
  string(REGEX REPLACE "//.*" "" text "${text}")
  string(REGEX REPLACE "=[^,}]*" "" text "${text}")
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" ids "${text}")
  set(found ${${into}})
  foreach(id ${ids})
    list(APPEND found "${scope}::${id}")
  endforeach()
  set(${into} "${found}" PARENT_SCOPE)
endfunction()

# The file-local names of `file`, each as <namespace>::<name> (or
# alias:<namespace>::<name>=<target>), in `out`.
function(file_local_names file out)
  # Read whole and split by hand: as a CMake list, a line's square bracket,
  # semicolon or final backslash would join it to the lines after it.
  file(READ "${file}" text)
  string(REPLACE "\\" "<BACKSLASH>" text "${text}")
  string(REPLACE "[" "<BRACKET>" text "${text}")
  string(REPLACE "]" "<BRACKET>" text "${text}")
  string(REPLACE ";" "<SEMICOLON>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(names)
  set(scope "")
  set(anonymous OFF)
  set(enum OFF)
  set(raw_end "")
  foreach(line IN LISTS lines)
    string(REPLACE "<SEMICOLON>" ";" line "${line}")
    # The lines of a raw string literal are text, not declarations.
    if(raw_end)
      string(FIND "${line}" "${raw_end}" at)
      if(at GREATER_EQUAL 0)
        set(raw_end "")
      endif()
      continue()
    endif()
    if(line MATCHES "R\"([^ ()<>]*)\\((.*)$")
      set(delimiter ")${CMAKE_MATCH_1}\"")
      string(FIND "${CMAKE_MATCH_2}" "${delimiter}" at)
      if(at LESS 0)
        set(raw_end "${delimiter}")
      endif()
    endif()
    if(enum)
      enumerators("${line}" "${scope}" names)
      if(line MATCHES "}")
        set(enum OFF)
      endif()
      continue()
    endif()
    if(line MATCHES "^namespace +{")
      set(anonymous ON)
    elseif(line MATCHES "^}  // namespace$")
      set(anonymous OFF)
    elseif(line MATCHES "^namespace +([A-Za-z_][A-Za-z0-9_:]*) +{")
      set(scope "${scope}::${CMAKE_MATCH_1}")
    elseif(line MATCHES "^}  // namespace ([A-Za-z_][A-Za-z0-9_:]*)")
      string(REGEX REPLACE "::${CMAKE_MATCH_1}$" "" scope "${scope}")
    elseif(line MATCHES "^namespace +([A-Za-z_][A-Za-z0-9_]*) *= *([A-Za-z0-9_:]+) *;")
      list(APPEND names "alias:${scope}::${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
    elseif(anonymous AND line MATCHES "^using +([A-Za-z_][A-Za-z0-9_]*) *= *([^;]*);")
      list(APPEND names "alias:${scope}::${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
    elseif(line MATCHES "^[A-Za-z_]" AND (anonymous OR line MATCHES "^static "))
      declared_names("${line}" declared)
      foreach(name ${declared})
        list(APPEND names "${scope}::${name}")
      endforeach()
      if(NOT line MATCHES "^enum +(class|struct) " AND line MATCHES "^enum +[A-Za-z_][A-Za-z0-9_]*[^{]*{(.*)")
        # An unscoped enum: its enumerators, on this line and the next.
        enumerators("${CMAKE_MATCH_1}" "${scope}" names)
        if(NOT line MATCHES "}")
          set(enum ON)
        endif()
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

file(GLOB batches "${UNITY_DIR}/unity_*_cxx.cxx")
set(clashes)
set(first_files)
foreach(batch IN LISTS batches)
  file(STRINGS "${batch}" includes REGEX "^#include \"")
  list(GET includes 0 first)
  string(REGEX REPLACE "^#include \"(.*)\"$" "\\1" first "${first}")
  list(APPEND first_files "${first}")
  set(seen)
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^#include \"(.*)\"$" "\\1" file "${include}")
    file_local_names("${file}" names)
    get_filename_component(short "${file}" NAME)
    foreach(name IN LISTS names)
      if(name MATCHES "^alias:(.*)=(.*)$")
        set(key "${CMAKE_MATCH_1}")
        set(target "${CMAKE_MATCH_2}")
      else()
        set(key "${name}")
        set(target "")
      endif()
      string(MAKE_C_IDENTIFIER "${key}" var)
      if(DEFINED owner_${var})
        if(NOT target STREQUAL target_${var} OR target STREQUAL "")
          list(APPEND clashes "${key} in ${owner_${var}} and ${short}")
        endif()
      else()
        set(owner_${var} "${short}")
        set(target_${var} "${target}")
        list(APPEND seen ${var})
      endif()
    endforeach()
  endforeach()
  foreach(var IN LISTS seen)
    unset(owner_${var})
    unset(target_${var})
  endforeach()
endforeach()

if(DEFINED FIRST_FILES)
  file(STRINGS "${FIRST_FILES}" left_to_build)
  list(REMOVE_ITEM left_to_build "")
  list(SORT left_to_build)
  list(SORT first_files)
  if(NOT "${left_to_build}" STREQUAL "${first_files}")
    list(JOIN left_to_build "\n  " left)
    list(JOIN first_files "\n  " firsts)
    message(FATAL_ERROR "The check of files alone leaves out as first of a batch\n  ${left}\n"
                        "but the batches of ${UNITY_DIR} begin with\n  ${firsts}")
  endif()
endif()

if(clashes)
  list(JOIN clashes "\n  " text)
  message(FATAL_ERROR "File-local names that meet in one batch of ${UNITY_DIR}:\n  ${text}")
endif()
list(LENGTH batches n)
message(STATUS "${n} batches, no file-local name in two files of one")
