# A file where the data folder should be.
file(WRITE "${WORKING_DIR}/data" "not a folder")
