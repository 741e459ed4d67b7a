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

# duplora_test(NAME DIR dir DEPS target...)
# One GoogleTest executable from every .cpp in the folder, registered with CTest.
function(duplora_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    DUPLORA_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    DUPLORA_TEST_ASSETS_DIR="${DUPLORA_ASSETS_DIR}"
    DUPLORA_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
  duplora_warnings(${name})
  include(GoogleTest)
  # Test names carry the case index or its given name, never the printed bytes of a case.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS "${name}")
endfunction()
