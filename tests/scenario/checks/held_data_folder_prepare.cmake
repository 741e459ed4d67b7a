# A data folder with the player's progress, held by another process for the whole run: flock(1)
# takes the folder's lock as a first copy of the game does, then starts this copy under it.
set(stored_progress "{\"IsOnSound\":0,\"ItemCount\":4,\"Score\":1250}")
file(WRITE "${WORKING_DIR}/data/prefs.json" "${stored_progress}")
set(ARGS --nonblock "${WORKING_DIR}/data/duplora.lock" "${EXECUTABLE}" ${ARGS})
set(EXECUTABLE flock)
