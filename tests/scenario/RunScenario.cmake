# Runs one scenario: EXECUTABLE with ARGS (joined by "|") in WORKING_DIR (made fresh), then checks the exit code
# against EXPECTED_EXIT and, when given, that the output contains EXPECTED_TEXT.
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE_RECURSE "${WORKING_DIR}")
file(MAKE_DIRECTORY "${WORKING_DIR}")
execute_process(
  COMMAND "${EXECUTABLE}" ${ARGS}
  WORKING_DIRECTORY "${WORKING_DIR}"
  RESULT_VARIABLE exit_code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  TIMEOUT 50)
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
