# Runs one scenario: EXECUTABLE with ARGS (joined by "|") in WORKING_DIR (made fresh), for at most RUN_TIMEOUT
# seconds, then checks the exit code
# against EXPECTED_EXIT and, when given, that the output contains EXPECTED_TEXT, contains the lines of
# EXPECTED_IN_ORDER (joined by "|") one after the other, and does not contain REJECTED_TEXT.
# PREPARE and VERIFY, when given, are scripts included before and after the run, in this scope: they
# see WORKING_DIR, ASSETS_DIR, COLOUR_GAIN, SCREEN_NOT_BLANK and, after the run, the output.
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE "${WORKING_DIR}")
file(MAKE_DIRECTORY "${WORKING_DIR}")
if(PREPARE)
  include("${PREPARE}")
endif()
execute_process(
  COMMAND "${EXECUTABLE}" ${ARGS}
  WORKING_DIRECTORY "${WORKING_DIR}"
  RESULT_VARIABLE exit_code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT ${RUN_TIMEOUT})
message("${output}")
if(NOT "${exit_code}" STREQUAL "${EXPECTED_EXIT}")
  message(FATAL_ERROR "exit code ${exit_code}, expected ${EXPECTED_EXIT}")
endif()
if(NOT "${EXPECTED_TEXT}" STREQUAL "")
  string(FIND "${output}" "${EXPECTED_TEXT}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the output does not contain: ${EXPECTED_TEXT}")
  endif()
endif()
if(NOT "${EXPECTED_IN_ORDER}" STREQUAL "")
  string(REPLACE "|" ";" expected_lines "${EXPECTED_IN_ORDER}")
  set(rest "${output}")
  foreach(line IN LISTS expected_lines)
    string(FIND "${rest}" "${line}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "the output does not go on with: ${line}")
    endif()
    string(LENGTH "${line}" length)
    math(EXPR after "${found} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endforeach()
endif()
if(NOT "${REJECTED_TEXT}" STREQUAL "")
  string(FIND "${output}" "${REJECTED_TEXT}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "the output contains: ${REJECTED_TEXT}")
  endif()
endif()
if(VERIFY)
  include("${VERIFY}")
endif()
