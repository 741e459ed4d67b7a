# Renders the drawn scenes and authors every picture, theme and the catalogue into the pack.
# Run by the build with -DAUTHOR=... -DRSVG=... -DWORK=... -DPACK=... -DMODES=...; WORK holds the
# SVG scenes and manifest.json written by duplora-scenes.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " line)
    message(FATAL_ERROR "puzzle pack: failed (${result}): ${line}")
  endif()
endfunction()

# The scenes are drawn in units of a 512-unit picture. Pictures are rendered at two pixels to a unit,
# so that a board shows them sharp at 1:1 on a phone; covers, shown smaller, at one.
function(render name size)
  run("${RSVG}" --width ${size} --height ${size} --format png -o "${WORK}/${name}.png" "${WORK}/${name}.svg")
endfunction()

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
foreach(i RANGE ${last_picture})
  string(JSON id GET "${manifest}" pictures ${i} id)
  string(JSON theme GET "${manifest}" pictures ${i} theme)
  render("${id}" 1024)
  render("${id}.modified" 1024)
  run("${AUTHOR}" picture --original "${WORK}/${id}.png" --modified "${WORK}/${id}.modified.png" --id "${id}"
      --theme "${theme}" --pack "${PACK}")
  list(APPEND ids "${id}")
endforeach()

run("${AUTHOR}" catalogue --modes "${MODES}" --pack "${PACK}" ${ids})
