# The file was not moved aside and the best score is still there.
if(EXISTS "${WORKING_DIR}/data/prefs.json.corrupt-1")
  message(FATAL_ERROR "the preferences were moved aside")
endif()
file(READ "${WORKING_DIR}/data/prefs.json" prefs)
string(JSON score GET "${prefs}" Score)
if(NOT score EQUAL 7)
  message(FATAL_ERROR "the best score is ${score}: ${prefs}")
endif()
