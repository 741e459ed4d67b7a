# Thirteen of the sixteen Street pictures done at the basic level.
file(MAKE_DIRECTORY "${WORKING_DIR}/data")
file(WRITE "${WORKING_DIR}/data/prefs.json"
  "{\"street_01_THEME_BASIC\": 1, \"street_02_THEME_BASIC\": 1, \"street_03_THEME_BASIC\": 1, "
  "\"street_04_THEME_BASIC\": 1, \"street_05_THEME_BASIC\": 1, \"street_06_THEME_BASIC\": 1, "
  "\"street_07_THEME_BASIC\": 1, \"street_08_THEME_BASIC\": 1, \"street_09_THEME_BASIC\": 1, "
  "\"street_10_THEME_BASIC\": 1, \"street_11_THEME_BASIC\": 1, \"street_12_THEME_BASIC\": 1, "
  "\"street_13_THEME_BASIC\": 1}")
