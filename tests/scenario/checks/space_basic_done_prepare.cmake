# The sixteen Space pictures done at the basic level: the theme's card opens its master level.
file(MAKE_DIRECTORY "${WORKING_DIR}/data")
set(progress "")
foreach(index RANGE 1 16)
  string(APPEND progress "${separator}\"space_${index}_THEME_BASIC\": 1")
  set(separator ", ")
endforeach()
string(REGEX REPLACE "space_([1-9])_" "space_0\\1_" progress "${progress}")
file(WRITE "${WORKING_DIR}/data/prefs.json" "{${progress}}")
