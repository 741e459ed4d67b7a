# Renders one drawn scene and its modified copy at two pixels to a unit (so that a board shows them
# sharp at 1:1 on a phone) and authors the picture into the pack. Run by BuildPack.cmake with
# -DAUTHOR=... -DRSVG=... -DWORK=... -DPACK=... -DID=... -DTHEME=...; a refusal's message goes to the
# build's output and the exit status says it failed.
foreach(copy "${ID}" "${ID}.modified")
  execute_process(COMMAND "${RSVG}" --width 1024 --height 1024 --format png -o "${WORK}/${copy}.png"
                          "${WORK}/${copy}.svg" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "puzzle pack: cannot render ${WORK}/${copy}.svg (${result})")
  endif()
endforeach()
execute_process(COMMAND "${AUTHOR}" picture --original "${WORK}/${ID}.png" --modified "${WORK}/${ID}.modified.png"
                        --id "${ID}" --theme "${THEME}" --pack "${PACK}" RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "puzzle pack: ${ID} was refused (${result})")
endif()
