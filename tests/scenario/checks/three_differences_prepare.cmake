# A content pack whose rounds draw exactly three differences, so that a script knows how many to find:
# the records copied and changed, the pictures (with their manifest) and sounds those of the generated
# pack.
file(MAKE_DIRECTORY "${WORKING_DIR}/pack")
file(COPY "${ASSETS_DIR}/Data" "${ASSETS_DIR}/PackManifest.json" DESTINATION "${WORKING_DIR}/pack")
foreach(folder Sprites Sounds)
  file(CREATE_LINK "${ASSETS_DIR}/${folder}" "${WORKING_DIR}/pack/${folder}" SYMBOLIC)
endforeach()
file(READ "${ASSETS_DIR}/Data/PuzzleDataBase.json" catalogue)
string(REGEX REPLACE "\"_findMinCount\": [0-9]+" "\"_findMinCount\": 3" catalogue "${catalogue}")
string(REGEX REPLACE "\"_findMaxCount\": [0-9]+" "\"_findMaxCount\": 3" catalogue "${catalogue}")
file(WRITE "${WORKING_DIR}/pack/Data/PuzzleDataBase.json" "${catalogue}")
