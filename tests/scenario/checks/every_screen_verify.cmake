# Every screen of the run was drawn: no shot is blank or nearly one colour.
set(shots "")
foreach(screen logo intro home themes settings notice round pause)
  list(APPEND shots "${WORKING_DIR}/shots/${screen}.png")
endforeach()
execute_process(
  COMMAND "${SCREEN_NOT_BLANK}" ${shots}
  RESULT_VARIABLE blank_result
  OUTPUT_VARIABLE blank_output
  ERROR_VARIABLE blank_output)
message("${blank_output}")
if(NOT blank_result EQUAL 0)
  message(FATAL_ERROR "a screen's shot is blank")
endif()
