# The first run, over the data folder the scenario's own run then uses.
execute_process(
  COMMAND "${EXECUTABLE}" --headless --fixed-dt 0.0166666667 --data-dir "${WORKING_DIR}/data"
    --script "${CMAKE_CURRENT_LIST_DIR}/../scripts/comfort_settings_first_run.script"
  RESULT_VARIABLE first_exit
  OUTPUT_VARIABLE first_output
  ERROR_VARIABLE first_output
  TIMEOUT ${RUN_TIMEOUT})
if(NOT first_exit EQUAL 0)
  message(FATAL_ERROR "the first run failed (${first_exit}):\n${first_output}")
endif()
