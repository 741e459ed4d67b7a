# Renders the drawn scenes and authors every picture, theme and the catalogue into the pack, then
# draws the contact sheet (WORK/contact-sheet.png). Run by the build with -DAUTHOR=... -DRSVG=... -DWORK=... -DPACK=...
# -DMODES=...; WORK holds the SVG scenes and manifest.json written by duplora-scenes.
#
# Pictures are authored JOBS at a time (DUPLORA_PACK_JOBS in the environment, else as many as the
# processors this build may use): each is independent of the others, and rendering and cutting a
# picture of 1024 x 1024 takes about a second.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " line)
    message(FATAL_ERROR "puzzle pack: failed (${result}): ${line}")
  endif()
endfunction()

# The scenes are drawn in units of a 512-unit picture. Covers are rendered at one pixel to a unit.
function(render name size)
  run("${RSVG}" --width ${size} --height ${size} --format png -o "${WORK}/${name}.png" "${WORK}/${name}.svg")
endfunction()

# Runs the pictures of `ids` (with their themes in `themes`) through AuthorPicture.cmake, JOBS at a
# time: execute_process starts the commands of one call together and waits for them all.
function(author_pictures ids themes jobs)
  list(LENGTH ids count)
  set(start 0)
  while(start LESS count)
    set(commands "")
    set(batch "")
    foreach(offset RANGE 1 ${jobs})
      math(EXPR i "${start} + ${offset} - 1")
      if(i LESS count)
        list(GET ids ${i} id)
        list(GET themes ${i} theme)
        list(APPEND commands COMMAND "${CMAKE_COMMAND}" -DAUTHOR=${AUTHOR} -DRSVG=${RSVG} -DWORK=${WORK}
             -DPACK=${PACK} -DID=${id} -DTHEME=${theme} -P "${CMAKE_CURRENT_LIST_DIR}/AuthorPicture.cmake")
        list(APPEND batch ${id})
      endif()
    endforeach()
    execute_process(${commands} RESULTS_VARIABLE results OUTPUT_QUIET)
    foreach(result id IN ZIP_LISTS results batch)
      if(NOT result EQUAL 0)
        message(FATAL_ERROR "puzzle pack: ${id} was refused (${result})")
      endif()
    endforeach()
    math(EXPR start "${start} + ${jobs}")
  endwhile()
endfunction()

if(DEFINED ENV{DUPLORA_PACK_JOBS})
  set(jobs $ENV{DUPLORA_PACK_JOBS})
else()
  execute_process(COMMAND nproc OUTPUT_VARIABLE jobs OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT jobs MATCHES "^[0-9]+$")
    set(jobs 1)
  endif()
endif()

# Only the puzzle folders are ours; other content shares the assets root.
file(REMOVE_RECURSE "${PACK}/Data/Puzzles" "${PACK}/Data/Themes" "${PACK}/Sprites/Puzzles" "${PACK}/Sprites/Themes"
     "${PACK}/Data/PuzzleDataBase.json")

file(READ "${WORK}/manifest.json" manifest)
string(JSON theme_count LENGTH "${manifest}" themes)
math(EXPR last_theme "${theme_count} - 1")
foreach(i RANGE ${last_theme})
  string(JSON name GET "${manifest}" themes ${i} name)
  string(JSON sort GET "${manifest}" themes ${i} sortNumber)
  render("${name}.cover" 512)
  run("${AUTHOR}" theme --name "${name}" --sort ${sort} --cover "${WORK}/${name}.cover.png" --pack "${PACK}")
endforeach()

string(JSON picture_count LENGTH "${manifest}" pictures)
math(EXPR last_picture "${picture_count} - 1")
set(ids "")
set(themes "")
foreach(i RANGE ${last_picture})
  string(JSON id GET "${manifest}" pictures ${i} id)
  string(JSON theme GET "${manifest}" pictures ${i} theme)
  list(APPEND ids "${id}")
  list(APPEND themes "${theme}")
endforeach()
author_pictures("${ids}" "${themes}" ${jobs})

run("${AUTHOR}" catalogue --modes "${MODES}" --pack "${PACK}" ${ids})
# The review copy of every picture, both copies side by side and the differences outlined.
run("${AUTHOR}" contact-sheet --pack "${PACK}" --out "${WORK}/contact-sheet.png")
