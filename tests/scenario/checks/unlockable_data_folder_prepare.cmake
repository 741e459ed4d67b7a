# A data folder with the player's progress whose lock cannot be taken: at the lock's name stands a
# symbolic link (to a file elsewhere that does not exist) or a folder, as the test's name says.
set(stored_progress "{\"IsOnSound\":0,\"ItemCount\":4,\"Score\":1250}")
file(WRITE "${WORKING_DIR}/data/prefs.json" "${stored_progress}")
file(MAKE_DIRECTORY "${WORKING_DIR}/elsewhere")
get_filename_component(test_name "${WORKING_DIR}" NAME)
if(test_name MATCHES "link")
  file(CREATE_LINK "${WORKING_DIR}/elsewhere/lock" "${WORKING_DIR}/data/duplora.lock" SYMBOLIC)
else()
  file(MAKE_DIRECTORY "${WORKING_DIR}/data/duplora.lock")
endif()
