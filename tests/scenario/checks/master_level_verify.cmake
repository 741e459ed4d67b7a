# The game that followed the stage popup played the theme's master level.
file(STRINGS "${WORKING_DIR}/data/analytics.jsonl" starts REGEX "\"PlayThemeStart\"")
list(GET starts -1 last_start)
string(FIND "${last_start}" "[\"Theme_level\", \"text\", \"Master\"]" master)
if(master EQUAL -1)
  message(FATAL_ERROR "the last theme game was not the master level: ${last_start}")
endif()
