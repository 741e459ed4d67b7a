# The stored progress is exactly as it was: the start-up stopped before anything was written.
file(READ "${WORKING_DIR}/data/prefs.json" progress_after)
if(NOT progress_after STREQUAL stored_progress)
  message(FATAL_ERROR "prefs.json changed: ${progress_after}")
endif()
