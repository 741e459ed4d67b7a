# A copy of the content pack whose puzzle catalogue is cut off halfway, as a failed download or a bad
# edit leaves it, and a data folder with the player's stored progress in it.
file(COPY "${ASSETS_DIR}/" DESTINATION "${WORKING_DIR}/pack")
file(READ "${ASSETS_DIR}/Data/PuzzleDataBase.json" catalogue)
string(LENGTH "${catalogue}" catalogue_length)
math(EXPR half "${catalogue_length} / 2")
string(SUBSTRING "${catalogue}" 0 ${half} catalogue)
file(WRITE "${WORKING_DIR}/pack/Data/PuzzleDataBase.json" "${catalogue}")
set(stored_progress "{\"IsOnSound\":0,\"ItemCount\":4,\"Score\":1250}")
file(WRITE "${WORKING_DIR}/data/prefs.json" "${stored_progress}")
