# A copy of the content pack whose rounds draw exactly three differences, so that a script knows how
# many to find.
file(COPY "${ASSETS_DIR}/" DESTINATION "${WORKING_DIR}/pack")
file(READ "${ASSETS_DIR}/Data/PuzzleDataBase.json" catalogue)
string(REGEX REPLACE "\"_findMinCount\": [0-9]+" "\"_findMinCount\": 3" catalogue "${catalogue}")
string(REGEX REPLACE "\"_findMaxCount\": [0-9]+" "\"_findMaxCount\": 3" catalogue "${catalogue}")
file(WRITE "${WORKING_DIR}/pack/Data/PuzzleDataBase.json" "${catalogue}")
