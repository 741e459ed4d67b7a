# Runs one scenario: EXECUTABLE with ARGS (joined by "|") in WORKING_DIR (made fresh), for at most RUN_TIMEOUT
# seconds, then checks the exit code
# against EXPECTED_EXIT and, when given, that the output contains EXPECTED_TEXT, contains the lines of
# EXPECTED_IN_ORDER (joined by "|") one after the other, and does not contain REJECTED_TEXT; with QUIET,
# that the terminal shows nothing at all.
# PREPARE and VERIFY, when given, are scripts included before and after the run, in this scope: they
# see WORKING_DIR, ASSETS_DIR, THEME, COLOUR_GAIN, SCREEN_NOT_BLANK and, after the run, the output.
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
# The terminal shows only problems; what a run logged is in its log file, the --log option's or the
# data folder's. The checks read both, the terminal first.
set(terminal "${output}")
list(FIND ARGS "--log" log_option)
list(FIND ARGS "--data-dir" data_option)
if(NOT log_option EQUAL -1)
  math(EXPR log_index "${log_option} + 1")
  list(GET ARGS ${log_index} log_file)
elseif(NOT data_option EQUAL -1)
  math(EXPR data_index "${data_option} + 1")
  list(GET ARGS ${data_index} data_dir)
  set(log_file "${data_dir}/duplora.log")
endif()
if(log_file AND NOT IS_ABSOLUTE "${log_file}")
  set(log_file "${WORKING_DIR}/${log_file}")
endif()
if(log_file AND EXISTS "${log_file}")
  file(READ "${log_file}" log_text)
  string(APPEND output "${log_text}")
endif()
message("${output}")
if(QUIET AND NOT "${terminal}" STREQUAL "")
  message(FATAL_ERROR "the terminal shows more than problems:\n${terminal}")
endif()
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
