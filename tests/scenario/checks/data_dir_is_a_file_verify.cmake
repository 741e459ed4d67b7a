# The refused run left the file as it was.
file(READ "${WORKING_DIR}/data" contents)
if(NOT contents STREQUAL "not a folder")
  message(FATAL_ERROR "the file at the data folder's name changed: ${contents}")
endif()
