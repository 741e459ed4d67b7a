# colour_gain_check(BEFORE AFTER R G B TOLERANCE MIN_PER_HALF FAILURE): fails the run with FAILURE
# unless both halves of the AFTER shot gained that many pixels of the colour (see ColourGain.cpp).
function(colour_gain_check before after r g b tolerance min failure)
  execute_process(
    COMMAND "${COLOUR_GAIN}" "${WORKING_DIR}/${before}" "${WORKING_DIR}/${after}" ${r} ${g} ${b} ${tolerance} ${min}
    RESULT_VARIABLE gain_result
    OUTPUT_VARIABLE gain_output
    ERROR_VARIABLE gain_output)
  message("${gain_output}")
  if(NOT gain_result EQUAL 0)
    message(FATAL_ERROR "${failure}")
  endif()
endfunction()
