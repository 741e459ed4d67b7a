# Preferences with every comfort setting damaged (texts, a value out of range) beside a best score.
file(WRITE "${WORKING_DIR}/data/prefs.json"
  "{\"Score\": 7, \"MusicVolume\": \"loud\", \"EffectsVolume\": 250, \"ReducedMotion\": \"NaN\", \"LeftHanded\": 0.5}\n")
