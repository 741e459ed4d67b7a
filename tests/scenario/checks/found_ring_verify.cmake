# Both boards ring the found difference: the ring's green shows in both halves of the shot after the
# tap and was not there before it.
execute_process(
  COMMAND "${COLOUR_GAIN}" "${WORKING_DIR}/shots/before.png" "${WORKING_DIR}/shots/found.png" 64 255 115 40 200
  RESULT_VARIABLE gain_result
  OUTPUT_VARIABLE gain_output
  ERROR_VARIABLE gain_output)
message("${gain_output}")
if(NOT gain_result EQUAL 0)
  message(FATAL_ERROR "the found ring does not show on both boards")
endif()
