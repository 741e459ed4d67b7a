# The same run again drawing every frame, in a fresh folder: each shot, the exit screenshot included,
# must come out byte for byte as the run that drew only the frames before its shots.
set(all_dir "${WORKING_DIR}/all")
file(MAKE_DIRECTORY "${all_dir}")
list(TRANSFORM ARGS REPLACE "^${WORKING_DIR}/data$" "${all_dir}/data")
execute_process(
  COMMAND "${EXECUTABLE}" ${ARGS} --draw-all-frames
  WORKING_DIRECTORY "${all_dir}"
  RESULT_VARIABLE all_exit
  OUTPUT_VARIABLE all_output
  ERROR_VARIABLE all_output
  TIMEOUT 50)
if(NOT all_exit EQUAL 0)
  message(FATAL_ERROR "the run drawing every frame exited with ${all_exit}:\n${all_output}")
endif()
string(FIND "${output}" "Drew " on_demand_count)
if(on_demand_count EQUAL -1)
  message(FATAL_ERROR "the first run did not draw on demand")
endif()
foreach(shot logo intro home themes settings notice round pause exit)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORKING_DIR}/shots/${shot}.png"
    "${all_dir}/shots/${shot}.png" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "shots/${shot}.png differs from the one of the run drawing every frame")
  endif()
endforeach()
