# Helpers that turn a folder of sources into a target, so that adding a file
# never needs an edit here.

function(duplora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(DUPLORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# duplora_library(NAME DIRS dir... [DEPS target...] [EXCLUDE regex])
# A static library from every .cpp directly inside the listed folders. A folder
# with no sources yet gives an interface library, so the tree builds at every step.
function(duplora_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    duplora_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# duplora_test_settings(TARGET DEPS)
# What a test program compiles and links with; its precompiled header is made with the same.
function(duplora_test_settings name deps)
  target_link_libraries(${name} PRIVATE ${deps} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    DUPLORA_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    DUPLORA_TEST_ASSETS_DIR="${DUPLORA_ASSETS_DIR}"
    DUPLORA_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
  duplora_warnings(${name})
endfunction()

# duplora_usage_flags(OUT target...)
# The compile definitions and options that the targets, and the targets they link in turn, pass on
# to whatever links them.
function(duplora_usage_flags out)
  set(flags "")
  set(seen "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue target)
    if(NOT TARGET ${target} OR target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    foreach(property INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS INTERFACE_LINK_LIBRARIES)
      get_target_property(values ${target} ${property})
      if(NOT values)
        continue()
      endif()
      if(property STREQUAL "INTERFACE_LINK_LIBRARIES")
        list(APPEND queue ${values})
      else()
        list(APPEND flags ${values})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES flags)
  list(SORT flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# duplora_test_header(TARGET DEPS)
# GoogleTest's header, precompiled once for all the test programs whose dependencies give them the
# same compiler flags, in a small object library of the first one's settings, so that building one
# test program makes no other. A header that does not fit after all (flags set later) is only a
# warning, and the compiler then reads the header itself. Measured with GCC 12 this pays for
# GoogleTest only: nlohmann-json, SDL and CLI11 cost their time in the templates each source
# instantiates, not in parsing.
function(duplora_test_header name deps)
  if(NOT DUPLORA_PCH)
    return()
  endif()
  duplora_usage_flags(flags ${deps} GTest::gtest GTest::gtest_main GTest::gmock)
  string(MD5 key "${flags}")
  set(owner "duplora_test_header_${key}")
  if(NOT TARGET ${owner})
    set(source "${CMAKE_BINARY_DIR}/duplora_test_header.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// The precompiled GoogleTest header is made with this file.\n")
    add_library(${owner} OBJECT "${source}")
    duplora_test_settings(${owner} "${deps}")
    target_precompile_headers(${owner} PRIVATE <gtest/gtest.h>)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${owner})
  target_compile_options(${name} PRIVATE -Wno-error=invalid-pch)
endfunction()

# duplora_test(NAME DIR dir DEPS target...)
# One GoogleTest executable from every .cpp in the folder, registered with CTest.
function(duplora_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  duplora_test_settings(${name} "${ARG_DEPS}")
  duplora_test_header(${name} "${ARG_DEPS}")
  include(GoogleTest)
  # Test names carry the case index or its given name, never the printed bytes of a case.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS "${name}")
endfunction()
